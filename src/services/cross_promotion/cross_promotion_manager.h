#pragma once

#include <map>

#include "backend/requests/cross_promotion_server.h"
#include "services/cross_promotion/cross_promotion_location.h"
#include "settings/records/ad_records.h"

namespace VXCrossPromotion {

/// The settings in force; all zero and false when the document has none.
VXGameSettings::CrossPromotionSettings GlobalSettings();

/// Fetches the ads for our other games, and keeps a location for each place that they name.
class CrossPromotionManager : public engine::Tracked, public VXServer::CrossPromotionServer::IDelegate {
public:
    void Initialise();
    /// Null when there is no such location. A location lasts for the whole run.
    CrossPromotionLocation* GetLocationSettings(const std::string& location);
    bool CanShowCrossPromotionAtLocation(const std::string& location);
    /// The longest wait for a video or an image, in seconds.
    static int64_t MaxWaitTime() { return *s_maxWaitTime; }

    void GetCrossPromotionSuccess(VXServer::ResponseObjectHandler& answer) override;
    void GetCrossPromotionCache(VXServer::ResponseObjectHandler& answer) override { GetCrossPromotionSuccess(answer); }
    void GetCrossPromotionFailed() override {}

private:
    void RequestList() { m_server.GetCrossPromotion(0); }

    static inline engine::PerRun<int64_t> s_maxWaitTime;
    CrossPromotionCache m_cache;
    std::map<std::string, CrossPromotionLocation> m_locationInfo;
    VXServer::CrossPromotionServer m_server{*this};
};

} // namespace VXCrossPromotion
