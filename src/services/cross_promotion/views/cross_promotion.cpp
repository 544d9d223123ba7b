/*
 * Plays a location's ads in a view: the cached video if there is one, otherwise the still image,
 * and for an empty ad a timed pause. `PlayAd` stores the callbacks and enters `PlayAdInternal`,
 * which starts a routine for the ad; that routine ends in `Finish`, and in continued play `Finish`
 * starts the next round. A video that cannot be prepared falls back to the image, and a missing
 * image ends the round with the error callback. `Initialize` has to supply the location first.
 */
#include "services/cross_promotion/views/cross_promotion.h"

#include <algorithm>

#include "core/events/ad_events.h"
#include "core/facade/vexlin.h"
#include "engine/scene/time.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "services/cross_promotion/cross_promotion_manager.h"

namespace VXCrossPromotion {
namespace {

float MaxWait() {
    return static_cast<float>(CrossPromotionManager::MaxWaitTime());
}

/// Runs a copy, since the callback may replace itself.
void Call(engine::Action callback) {
    engine::CallOnce(callback);
}

} // namespace

void CrossPromotion::OnCreate() {
    VXAds::AdEvents::AdStartedShow.Subscribe(*this, [this] { SetMuted(true); });
    VXAds::AdEvents::AdShown.Subscribe(*this, [this](const std::string&) { SetMuted(false); });
    VXAds::AdEvents::AdFailedShow.Subscribe(*this, [this] { SetMuted(false); });
}

void CrossPromotion::OnDisable() {
    StopAllRoutines();
}

void CrossPromotion::SetMuted(bool muted) {
    // Remembered as well as applied, because `PlayVideo` creates a new audio source for each video
    // and gives it this state.
    m_muted = muted;
    if (m_audioSource) m_audioSource->m_mute = muted;
}

void CrossPromotion::Initialize(CrossPromotionLocation* crossPromotionLocation,
                                std::vector<VisualDependency> visualDependencies) {
    m_adLocation = crossPromotionLocation;
    m_visualDependencies = std::move(visualDependencies);
    platform::phone::RunInBackground();
}

void CrossPromotion::PlayAd(engine::Action videoPlayedCallback, engine::Action videoErrorCallback, bool continuedPlay) {
    if (!HasVideosToShow() || Vexlin::IsInAirplaneMode()) {
        m_visualContainer ? Hide() : Owner().Destroy();
        // The new callback is called directly; the stored ones are left as they were.
        return engine::CallOnce(videoErrorCallback);
    }
    m_videoPlayedCallback = std::move(videoPlayedCallback);
    m_videoErrorCallback = std::move(videoErrorCallback);
    m_continuedPlay = continuedPlay;
    PlayAdInternal(false);
}

void CrossPromotion::PlayAdInternal(bool replay) {
    ReleaseVideo();
    CrossPromotionLocation& location = *m_adLocation;
    location.UpdateAd();
    if (!location.IsIndexInLimits()) {
        Hide();
    } else if (location.IsEmptyAd()) {
        Hide();
        Run(FinishAfter(location.GetTimer()));
        location.CacheNext();
    } else {
        // A replay keeps the picture already loaded and stays visible, so the view does not blink
        // between loops.
        if (!replay) {
            Hide();
            LoadImage();
            location.CacheNext();
        }
        const auto video = location.GetVideoPath();
        Run(video ? PlayVideo(*video) : PlayStillImage());
    }
    // With a loop count of 2, the counter goes to 1, then 2, and the third showing moves the index
    // on and resets it: 2 means two repeats. The index moves as the last showing starts, but the
    // views read the current ad, which changes only at the next `UpdateAd`. A negative count
    // repeats without end.
    if (location.GetLoopCount() < 0 || m_currentLoopCounter < location.GetLoopCount()) {
        ++m_currentLoopCounter;
    } else {
        location.BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::LoadImage() {
    // The last ad's picture must not stand in for this one's.
    CancelRequests();
    m_texture = nullptr;
    const auto address = m_adLocation->GetImage();
    // `PlayStillImage` waits on this flag, so success and failure both have to clear it. With no
    // address it is false at once, and the wait ends without a picture.
    m_imageLoading = address.has_value();
    if (!address) return;
    if (m_loadingSpinner) m_loadingSpinner->AddRequest();
    const auto loaded = [this](const VXCore::WebImage::ServerImage& image) {
        m_texture = image.m_texture;
        m_imageLoading = false;
    };
    ImageRequest(
        *address, loaded, [this](const std::string&) { m_imageLoading = false; }, {}, fmt::format("{}", fmt::ptr(this)),
        MaxWait());
}

void CrossPromotion::StopSpinner() {
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
}

engine::Routine CrossPromotion::PlayStillImage() {
    while (m_imageLoading) co_await engine::NextFrame();
    StopSpinner();
    if (!m_texture) {
        Hide();
        // No `FinishAfter` is started on this path, so continued play stops here unless the
        // callback starts it again.
        Call(m_videoErrorCallback);
        co_return;
    }
    Show();
    m_image->m_bitmap = m_texture;
    m_image->m_colour = engine::Colour(1);
    const int64_t timer = m_adLocation->GetTimer();
    // A timer of 0 or less means that the ad sets no time of its own, and the global one is used.
    const int64_t millis = timer > 0 ? timer : GlobalSettings().ambientImageBackupDisplayTime;
    Run(FinishAfter(millis));
}

engine::Routine CrossPromotion::PlayVideo(platform::Path videoPath) {
    m_videoPlayer = Owner().Add<engine::VideoPlayer>();
    // A muted location gets no audio source at all, while `m_muted` silences one for as long as
    // another ad shows.
    if (!m_adLocation->Muted()) {
        m_videoPlayer->m_audioSource = m_audioSource = Owner().Add<engine::AudioSource>();
        m_audioSource->m_mute = m_muted;
    }
    m_videoPlayer->Prepare(videoPath);
    for (float waited = 0; !m_videoPlayer->IsPrepared();) {
        waited += engine::Time().m_delta;
        if (m_videoPlayer->HasFailed() || waited > MaxWait()) {
            // Only a failure drops the file. One that is merely slow to prepare is kept for next
            // time, though the image shows now.
            if (m_videoPlayer->HasFailed() && m_adLocation) m_adLocation->DropBrokenVideo(videoPath);
            ReleaseVideo();
            Run(PlayStillImage());
            co_return;
        }
        co_await engine::NextFrame();
    }
    Show();
    m_image->m_bitmap = m_videoPlayer->Texture();
    m_image->m_colour = engine::Colour(1);
    StopSpinner();
    m_videoPlayer->Play();
    while (m_videoPlayer->IsPlaying()) {
        if (m_continuedPlay) Fade();
        co_await engine::NextFrame();
    }
    // Asked before `ReleaseVideo`, which destroys the player that knows the answer.
    if (m_videoPlayer->HasBroken() && m_adLocation) m_adLocation->DropBrokenVideo(videoPath);
    ReleaseVideo();
    // Comes last, since in continued play it starts the next round with a new player.
    Finish();
}

void CrossPromotion::ReleaseVideo() {
    if (m_videoPlayer) m_videoPlayer->DestroyNow();
    if (m_audioSource) m_audioSource->DestroyNow();
    m_videoPlayer = {};
    m_audioSource = {};
}

void CrossPromotion::Fade() {
    if (!m_videoPlayer) return;
    const int played = m_videoPlayer->Frame();
    const auto fromEnds = static_cast<float>(std::min(played, m_videoPlayer->FrameCount() - played));
    // The quotient is the fade's length in frames. If it were 25, frame 5 would give an alpha of
    // 0.2, and frame 100 of 110, being 10 from the end, 0.4; the clamp holds the middle at 1.
    m_image->m_colour.a = std::clamp(fromEnds / (FADE_TIME / engine::Time().m_physicsStep), 0.0f, 1.0f);
}

engine::Routine CrossPromotion::FinishAfter(int64_t millis) {
    co_await engine::Seconds(static_cast<float>(millis) / 1000);
    Finish();
}

void CrossPromotion::Finish() {
    Call(m_videoPlayedCallback);
    // A counter other than 0 means that the same ad has loops left; 0 means that the index has
    // moved on and a new picture is needed.
    if (m_continuedPlay) PlayAdInternal(m_currentLoopCounter != 0);
}

void CrossPromotion::Show() {
    SetVisible(true);
    m_shown.Raise();
}

void CrossPromotion::SetVisible(bool visible) {
    if (m_visualContainer) m_visualContainer->SetActive(visible);
    for (const VisualDependency& dependency : m_visualDependencies) {
        // Objects with `show` set are active together with the ad; the others take its place while
        // it is hidden.
        if (dependency.sceneObject) dependency.sceneObject->SetActive(dependency.show == visible);
    }
}

void CrossPromotion::PressedAdd() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonNegative);
    // Opens the address of the ad on screen, even in its last loop, when the index already points
    // at the next one.
    if (m_adLocation) platform::Get().m_urls.Open(m_adLocation->GetActionUrl());
}

} // namespace VXCrossPromotion
