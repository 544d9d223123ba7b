#pragma once

#include "engine/scene/object.h"
#include "platform/sdks/ad_mediation.h"

namespace stand_ins {

/// An ad mediation of our own. It shows cards that say what they are, and sends nothing anywhere.
class AdNetwork : public platform::AdMediation, public engine::Tracked {
public:
    static constexpr auto INTERSTITIAL_TEMPLATE = "StandIns/Interstitial";
    static constexpr auto VIDEO_TEMPLATE = "StandIns/RewardVideo";
    static constexpr auto BANNER_TEMPLATE = "StandIns/Banner";

    enum class Answer {
        FILL,
        /// It has no ads to give.
        NONE,
        /// It claims to have them, and fails to show them.
        FAIL
    };

    /// The installed one.
    static AdNetwork& Get();

    void SetAnswer(Answer answer);
    /// Seconds from a watched video's close to its reward. At 0 or less the reward comes before the close.
    float m_rewardDelay = 0;
    std::vector<std::string> m_cappedPlacements;

    void SetUserId(const std::string& userId) override;
    void Start(const std::string& applicationKey, const std::vector<Unit>& units) override;
    void SetConsent(bool consented) override;
    void SetPaused(bool paused) override;
    std::vector<Event> TakeEvents() override;
    bool IsReady(Unit unit) const override;
    bool IsPlacementCapped(Unit unit, const std::string& placement) const override;
    void Show(Unit unit, const std::string& placement) override;
    void LoadInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DestroyBanner() override;

private:
    struct Pending {
        Event m_event;
        int64_t m_frame;
        double m_due;
    };

    void Post(Event event, float delay = 0);
    /// Posts `failure` and gives true when the device is offline or `refuses` holds.
    bool Fails(Unit unit, Event::Type failure, bool refuses);
    void EndVideo(const std::string& placement, bool watched);

    Answer m_answer = Answer::FILL;
    bool m_interstitialLoaded = false;
    std::vector<Pending> m_pending;
    engine::Ref<engine::Object> m_card;
    engine::Ref<engine::Object> m_banner;
};

} // namespace stand_ins
