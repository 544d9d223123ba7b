#pragma once

#include "backend/documents/cross_promotion_ad.h"
#include "services/cross_promotion/cross_promotion_cache.h"

namespace VXCrossPromotion {

/// The names of the standard locations.
namespace CrossPromotionTypes {
inline constexpr auto AMBIENT = "Ambient";
inline constexpr auto INTERSTITIAL = "Interstitial";
inline constexpr auto BANNER = "Banner";
inline constexpr auto BOOT_INTERS = "Boot";
inline constexpr auto FEATURED = "Feature";
inline constexpr auto SETTINGS = "Settings Popup";
} // namespace CrossPromotionTypes

namespace CrossPromotionLocationExtension {
/// A custom setting; one of another type counts as absent.
template <class T>
T GetParam(const json::Table& config, std::string_view param, T fallbackValue) {
    const T* value = config.At(param).As<T>();
    return value ? *value : fallbackValue;
}
} // namespace CrossPromotionLocationExtension

/// One place that shows our own ads: their order, the saved position in it, and the rules for when to show.
class CrossPromotionLocation : public engine::Tracked {
public:
    using Ad = VXServer::CrossPromotionAd;

    /// `info` stays in force for the whole run. The cache must outlive this.
    CrossPromotionLocation(VXServer::CrossPromotionLocationInfo info, CrossPromotionCache& cache)
        : m_locationInfo(std::move(info)), m_cache(cache) {}

    const std::string& Name() const { return m_locationInfo.name; }
    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    int Index() const { return m_index; }
    bool ShowAds() const { return m_locationInfo.showAds; }
    bool Muted() const { return m_locationInfo.mute; }
    int GetIntParam(std::string_view param) const;
    bool GetBoolParam(std::string_view param) const;
    /// In seconds.
    float GetDelayBeforeClose() const { return static_cast<float>(GetIntParam("delayBeforeClose")) / 1000; }

    /// The ad that the views play; a blank one while there is none.
    const Ad& GetAd() const;
    /// A pause between two ads.
    bool IsEmptyAd() const { return GetAd().status == "empty"; }
    int GetLoopCount() const { return GetAd().loopCount; }
    /// In ms.
    int64_t GetTimer() const { return GetAd().timer; }
    const std::string& GetActionUrl() const { return GetAd().actionUrl; }
    std::optional<platform::Path> GetVideoPath() const { return m_cache.GetCachedVideo(GetAd().videoUrl); }
    /// For a video from `GetVideoPath` that did not open, or stopped short where it is damaged, as it played.
    void DropBrokenVideo(const platform::Path& file) const { m_cache.DropBroken(file); }
    /// The still image's address.
    std::optional<std::string> GetImage() const;

    void Init();
    void AddAd(std::shared_ptr<Ad> ad) { m_ads.push_back(std::move(ad)); }
    void ClearAds() { m_ads.clear(); }
    /// Makes the ad at the index the current one.
    void UpdateAd();
    /// Gives the new index.
    int BumpIndex();
    void CacheNext();
    /// Goes back to the first ad when the ads have changed, or on a new day when the location asks for that.
    void CheckExpiracy();
    bool IsIndexInLimits() const { return m_index >= 0 && m_index < AdsCount(); }

    bool CanShow() const { return ShowAds() && IsIndexInLimits(); }
    /// A yes starts the count again, whether or not the ad then shows.
    bool CanShow_AdsBetween();
    void IncreaseAdsBetweenCounter();
    /// Counts this boot; the first answer holds for the whole run.
    bool CanShow_BootsBetween();
    bool CanShow_TimeBefore() const;

private:
    int Wrap(int index) const { return index >= AdsCount() && GetBoolParam("loopList") ? 0 : index; }
    void SetIndex(int index);
    bool IsNewDay() const;

    const VXServer::CrossPromotionLocationInfo m_locationInfo;
    CrossPromotionCache& m_cache;
    std::vector<std::shared_ptr<Ad>> m_ads;
    std::shared_ptr<Ad> m_currentAd;
    int m_index = 0;
    int m_adsThisSession = 0;
    std::optional<bool> m_bootAnswer;
};

} // namespace VXCrossPromotion
