#pragma once

#include "core/ui/loading_spinner_widget.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_player.h"
#include "services/cross_promotion/cross_promotion_location.h"

namespace VXCrossPromotion {

/// The player inside each view: shows a location's current ad, as its cached video or else as its still image,
/// and moves the location's order on.
class CrossPromotion : public VXCore::BaseBehaviour {
public:
    /// An object whose active state is `show` while the ad is visible, and the opposite while it is not.
    struct VisualDependency {
        bool show = false;
        engine::Ref<engine::Object> sceneObject;
    };

    static constexpr float FADE_TIME = 0.5f;

    void Initialize(CrossPromotionLocation* crossPromotionLocation, std::vector<VisualDependency> visualDependencies);
    /// With `continuedPlay`, ads follow each other. The error callback may run before this returns.
    void PlayAd(engine::Action videoPlayedCallback, engine::Action videoErrorCallback, bool continuedPlay);
    bool HasVideosToShow() const { return m_adLocation && m_adLocation->CanShow(); }
    std::string GetCurrentAdAnalyticName() const { return m_adLocation ? m_adLocation->GetAd().name : ""; }
    void Show();
    void Hide() { SetVisible(false); }
    /// Fades the video in over its first frames and out over its last.
    void Fade();
    /// Opens the ad's link.
    void PressedAdd();

    /// An ad has appeared.
    engine::Event<> m_shown;
    engine::Ref<engine::ui::Image> m_image;
    /// These two may be absent.
    engine::Ref<engine::Object> m_visualContainer;
    engine::Ref<VXCore::LoadingSpinnerWidget> m_loadingSpinner;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetVisible(bool visible);
    void SetMuted(bool muted);
    void StopSpinner();
    void PlayAdInternal(bool replay);
    void LoadImage();
    engine::Routine PlayVideo(platform::Path videoPath);
    engine::Routine PlayStillImage();
    engine::Routine FinishAfter(int64_t millis);
    void Finish();
    void ReleaseVideo();

    engine::Ref<CrossPromotionLocation> m_adLocation;
    std::vector<VisualDependency> m_visualDependencies;
    engine::Ref<engine::VideoPlayer> m_videoPlayer;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Action m_videoPlayedCallback;
    engine::Action m_videoErrorCallback;
    engine::BitmapPtr m_texture;
    int64_t m_currentLoopCounter = 0;
    bool m_continuedPlay = false;
    bool m_imageLoading = false;
    /// Another ad is showing.
    bool m_muted = false;
};

} // namespace VXCrossPromotion
