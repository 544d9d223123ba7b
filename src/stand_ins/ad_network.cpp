/*
 * Plays an ad mediation inside the program: calls are written to the call log and answered with
 * events. Nothing is reported back directly; Post queues an event and TakeEvents hands it out on a
 * later frame, so the caller has to keep polling. The chosen answer and the online state decide
 * whether a request succeeds. A shown card reports its end through m_ended, which queues the
 * closing events and, for a watched video, the reward.
 */
#include "stand_ins/ad_network.h"

#include <algorithm>
#include <array>

#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/rect.h"
#include "platform/platform.h"
#include "platform/sdks/sdks.h"
#include "stand_ins/ad_views.h"

namespace stand_ins {
namespace {

using Type = AdNetwork::Event::Type;

constexpr int ERROR_NO_AD = 1;

void Record(std::string call, std::vector<std::string> args = {}) {
    platform::Get().m_calls.Record("ads", std::move(call), std::move(args));
}

// The unit's number is the index, so the names must stay in the order of the enum.
std::string NameOf(AdNetwork::Unit unit) {
    return std::array{"interstitial", "rewarded_video", "banner"}[static_cast<size_t>(unit)];
}

} // namespace

// The cast throws std::bad_cast when the installed mediation is of another class.
AdNetwork& AdNetwork::Get() {
    return dynamic_cast<AdNetwork&>(*platform::GetSdks().m_ads);
}

void AdNetwork::SetAnswer(Answer answer) {
    // Set before the event is built, because IsReady reads it.
    m_answer = answer;
    Post({.m_unit = Unit::REWARDED_VIDEO,
          .m_type = Type::AVAILABILITY_CHANGED,
          .m_available = IsReady(Unit::REWARDED_VIDEO)});
}

void AdNetwork::SetUserId(const std::string& userId) {
    Record("set_user_id", {userId});
}

// The key is a secret, so it stays out of the record.
void AdNetwork::Start(const std::string& /*applicationKey*/, const std::vector<Unit>& units) {
    std::vector<std::string> names(units.size());
    std::ranges::transform(units, names.begin(), NameOf);
    Record("start", std::move(names));
    // Setting the same answer again announces the first availability of videos.
    SetAnswer(m_answer);
}

void AdNetwork::SetConsent(bool consented) {
    Record("set_consent", {consented ? "true" : "false"});
}

void AdNetwork::SetPaused(bool paused) {
    Record(paused ? "pause" : "resume");
}

void AdNetwork::Post(Event event, float delay) {
    m_pending.push_back({std::move(event), engine::Time().m_frame, engine::Time().m_real + delay});
}

std::vector<AdNetwork::Event> AdNetwork::TakeEvents() {
    std::vector<Event> due;
    // An event waits for a later frame as well as for its time: one posted in frame 10 without
    // delay comes out in frame 11 at the earliest. Those not yet due stay queued.
    std::erase_if(m_pending, [&](const Pending& pending) {
        const bool isDue = pending.m_frame < engine::Time().m_frame && pending.m_due <= engine::Time().m_real;
        if (isDue) due.push_back(pending.m_event);
        return isDue;
    });
    return due;
}

// Being offline wins over a refusal, so at most one failure is posted.
bool AdNetwork::Fails(Unit unit, Type failure, bool refuses) {
    const bool offline = !platform::Get().m_http.IsOnline();
    if (offline) {
        Post({unit, failure, ERROR_NO_INTERNET, "No internet connection"});
    } else if (refuses) {
        Post({unit, failure, ERROR_NO_AD, "No ad to show"});
    }
    return offline || refuses;
}

bool AdNetwork::IsReady(Unit unit) const {
    // A video needs no loading, an interstitial does. FAIL counts as ready, so the failure shows
    // up only in Show.
    return m_answer != Answer::NONE && (unit == Unit::REWARDED_VIDEO || m_interstitialLoaded);
}

bool AdNetwork::IsPlacementCapped(Unit /*unit*/, const std::string& placement) const {
    return std::ranges::count(m_cappedPlacements, placement) > 0;
}

void AdNetwork::LoadInterstitial() {
    Record("load_interstitial");
    m_interstitialLoaded = !Fails(Unit::INTERSTITIAL, Type::LOAD_FAILED, m_answer == Answer::NONE);
    if (m_interstitialLoaded) Post({Unit::INTERSTITIAL, Type::LOADED});
}

void AdNetwork::Show(Unit unit, const std::string& placement) {
    Record("show_" + NameOf(unit), {placement});
    const bool isVideo = unit == Unit::REWARDED_VIDEO;
    // Worked out before the loaded flag is cleared below, since IsReady reads it. A card still on
    // screen blocks a second one.
    const bool canShow = m_answer == Answer::FILL && IsReady(unit) && (!m_card || m_card->IsDoomed());
    // A failed attempt uses up the interstitial too, so it must be loaded again.
    if (!isVideo) m_interstitialLoaded = false;
    if (Fails(unit, Type::SHOW_FAILED, !canShow)) return;

    Post({unit, Type::OPENED});
    Post({unit, isVideo ? Type::STARTED : Type::SHOW_SUCCEEDED});
    m_card = engine::InstantiatePath(isVideo ? VIDEO_TEMPLATE : INTERSTITIAL_TEMPLATE);
    // The callback runs after this call has returned, so it keeps its own copy of the placement.
    m_card->Get<AdCard>()->m_ended = [this, isVideo, placement](bool watched) {
        isVideo ? EndVideo(placement, watched) : Post({Unit::INTERSTITIAL, Type::CLOSED});
    };
}

void AdNetwork::EndVideo(const std::string& placement, bool watched) {
    if (watched) {
        Post({Unit::REWARDED_VIDEO, Type::ENDED});
        Event reward{Unit::REWARDED_VIDEO, Type::REWARDED};
        reward.m_placementName = placement;
        reward.m_rewardName = "reward";
        reward.m_rewardAmount = 1;
        // With a delay of 2, CLOSED below falls due first and the reward about two seconds later.
        Post(std::move(reward), m_rewardDelay);
    }
    Post({Unit::REWARDED_VIDEO, Type::CLOSED});
}

void AdNetwork::LoadBanner(BannerSize /*size*/, BannerPosition position) {
    const bool atTop = position == BannerPosition::TOP;
    Record("load_banner", {atTop ? "top" : "bottom"});
    // A banner has no separate show step, so FAIL already fails here. The return comes before the
    // old banner is destroyed, which leaves that one up.
    if (Fails(Unit::BANNER, Type::LOAD_FAILED, m_answer != Answer::FILL)) return;

    if (m_banner) m_banner->Destroy();
    m_banner = engine::InstantiatePath(BANNER_TEMPLATE);
    auto& banner = *m_banner->Get<AdBanner>();
    auto& strip = engine::ui::RectOf(*banner.m_strip);
    // Anchors and pivot share one edge, 1 for the top and 0 for the bottom.
    strip.m_anchorMin.y = strip.m_anchorMax.y = strip.m_pivot.y = atTop ? 1 : 0;
    banner.m_clicked.Subscribe(*this, [this] { Post({Unit::BANNER, Type::CLICKED}); });
    Post({Unit::BANNER, Type::LOADED});
}

void AdNetwork::DestroyBanner() {
    Record("destroy_banner");
    if (m_banner) m_banner->Destroy();
}

} // namespace stand_ins
