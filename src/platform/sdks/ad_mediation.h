#pragma once

#include <string>
#include <vector>

namespace platform {

/// What the game needs of an ad-mediation SDK. It reports only through `TakeEvents`, never inside a call.
class AdMediation {
public:
    enum class Unit { INTERSTITIAL, REWARDED_VIDEO, BANNER };
    enum class BannerSize { STANDARD };
    enum class BannerPosition { TOP = 1, BOTTOM = 2 };

    struct Event {
        enum class Type {
            LOADED,
            LOAD_FAILED,
            AVAILABILITY_CHANGED,
            OPENED,
            SHOW_SUCCEEDED,
            SHOW_FAILED,
            STARTED,
            ENDED,
            REWARDED,
            CLICKED,
            CLOSED,
            LEFT_APPLICATION
        };

        Unit m_unit;
        Type m_type;
        int m_errorCode = 0;
        std::string m_description;
        bool m_available = false;
        std::string m_placementName;
        std::string m_rewardName;
        int m_rewardAmount = 0;
    };

    static constexpr int ERROR_NO_INTERNET = 520;

    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Start(const std::string& applicationKey, const std::vector<Unit>& units) = 0;
    virtual void SetConsent(bool consented) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// The events since the last call, oldest first.
    virtual std::vector<Event> TakeEvents() = 0;

    /// For interstitials and rewarded videos.
    virtual bool IsReady(Unit unit) const = 0;
    virtual bool IsPlacementCapped(Unit unit, const std::string& placement) const = 0;
    virtual void Show(Unit unit, const std::string& placement) = 0;
    /// Rewarded videos load by themselves.
    virtual void LoadInterstitial() = 0;

    /// The banner shows as soon as it has loaded.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DestroyBanner() = 0;
};

} // namespace platform
