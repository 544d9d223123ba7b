#pragma once

#include "backend/objects/server_object_base.h"

namespace VXGameSettings {

struct InterstitialLocation : VXServer::ServerObjectBase {
    std::string location;
    bool canShow = false;
    /// The least time between two interstitials here, in ms.
    int64_t cooldown = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// All times are in ms.
struct AdSettings : VXServer::ServerObjectBase {
    int64_t interstitialGlobalCoolDown = 0;
    /// The least time from a reward video to an interstitial.
    int64_t rewardAdInterstitialCooldown = 0;
    int64_t firstTimeInterstitialStartDelay = 0;
    int64_t interstitialStartDelay = 0;
    int64_t bannerCountUpTime = 0;
    /// A location that is not listed shows no interstitial.
    std::vector<InterstitialLocation> interstitialLocationSettings;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// The name of the provider for each kind of ad.
struct AdsPlacementProvider : VXServer::ServerObjectBase {
    std::string interstitial;
    std::string playable;
    std::string reward;
    std::string banner;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// All times are in ms.
struct CrossPromotionSettings : VXServer::ServerObjectBase {
    int64_t maxAdDownloadTime = 0;
    int64_t ambientImageBackupDisplayTime = 0;
    /// The boot promotion still shows to a player who bought no-ads.
    bool noAdsGivesBootAds = false;
    int64_t videoCacheExpireTime = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct VideoRewardButtonSettings : VXServer::ServerObjectBase {
    std::string adLocationDouble;
    std::string adLocationTriple;
    /// The sub-key of the saved count of passed-over doubles.
    std::string earningsType;
    /// Triple is offered after this many passed-over doubles.
    int32_t ignoreDoubleTargetShowTriple = 0;
    /// In seconds.
    int64_t collectButtonDelayTime = 0;
    /// In ms.
    int64_t doubleTripleButtonDelayTime = 0;
    /// Collecting while triple is on offer clears the count.
    bool resetDoubleIgnoreCount = false;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

} // namespace VXGameSettings
