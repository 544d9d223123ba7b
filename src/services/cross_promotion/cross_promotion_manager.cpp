/*
 * Requests the list of ads and sorts the answer into locations, which the display and the views
 * look up by name. A fresh and a cached answer take the same path through
 * `GetCrossPromotionSuccess`, which may run several times in a run.
 */
#include "services/cross_promotion/cross_promotion_manager.h"

#include "backend/cache/response_object_handler.h"
#include "backend/player/server_events.h"
#include "core/facade/vexlin.h"
#include "settings/game_settings.h"

namespace VXCrossPromotion {

VXGameSettings::CrossPromotionSettings GlobalSettings() {
    const auto settings = Vexlin::GetGameSettings();
    if (!settings || !settings->crossPromotionSettings) return {};
    return *settings->crossPromotionSettings;
}

void CrossPromotionManager::Initialise() {
    // A new player or a newly known country asks for the list again, besides the request made at
    // the start.
    VXServer::ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { RequestList(); });
    VXServer::ServerEvents::ServerRecievedCountryCode.Subscribe(*this, &CrossPromotionManager::RequestList);
    RequestList();
    *s_maxWaitTime = GlobalSettings().maxAdDownloadTime / 1000;
}

CrossPromotionLocation* CrossPromotionManager::GetLocationSettings(const std::string& location) {
    const auto found = m_locationInfo.find(location);
    // The address stays valid as locations are added, because a std::map does not move its
    // elements and nothing here erases one.
    return location.empty() || found == m_locationInfo.end() ? nullptr : &found->second;
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(const std::string& location) {
    const CrossPromotionLocation* found = GetLocationSettings(location);
    return found && found->CanShow();
}

void CrossPromotionManager::GetCrossPromotionSuccess(VXServer::ResponseObjectHandler& answer) {
    // Only the ads are cleared; the locations stay, since others hold pointers to them.
    for (auto& [name, location] : m_locationInfo) location.ClearAds();
    std::vector<CrossPromotionLocation*> named;
    for (const auto& ad : answer.GetHits<VXServer::CrossPromotionAd>()) {
        const auto info = ad ? answer.GetHelperObject<VXServer::CrossPromotionLocationInfo>(ad->locationId) : nullptr;
        if (!info) continue;
        // For a known name `try_emplace` keeps the existing location, with its first settings and
        // its session counters.
        CrossPromotionLocation& location = m_locationInfo.try_emplace(info->name, *info, m_cache).first->second;
        // All lists were emptied above, so a count of 0 marks the first ad of this answer and each
        // location is listed once.
        if (location.AdsCount() == 0) named.push_back(&location);
        location.AddAd(ad);
    }
    // Must come before the locations' `Init`, which asks the cache for their videos.
    m_cache.Init();
    for (CrossPromotionLocation* location : named) location->Init();
}

} // namespace VXCrossPromotion
