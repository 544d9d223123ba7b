/*
 * Ties the JSON keys of the advertising sections to the fields of their records. Each AddMappings
 * hands over pairs of a key and a member pointer. The key is the name used in the document, so it
 * must match what is sent, while the field may be named differently.
 */
#include "settings/records/ad_records.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

void InterstitialLocation::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"location", &InterstitialLocation::location},
        {"canShow", &InterstitialLocation::canShow},
        {"cooldown", &InterstitialLocation::cooldown},
    });
}

// The general section and the Android variant share this record, so a key added here applies to
// both. The entries of the location list are records with mappings of their own.
void AdSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown},
        {"rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown},
        {"firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay},
        {"interstitialStartDelay", &AdSettings::interstitialStartDelay},
        {"bannerCountUpTime", &AdSettings::bannerCountUpTime},
        {"interstitialLocationSettings", &AdSettings::interstitialLocationSettings},
    });
}

void AdsPlacementProvider::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"interstitial", &AdsPlacementProvider::interstitial},
        {"playable", &AdsPlacementProvider::playable},
        {"reward", &AdsPlacementProvider::reward},
        {"banner", &AdsPlacementProvider::banner},
    });
}

// The key "imageBackupDisplayTime" differs from its field's name; renaming the key to match would
// lose the value that is sent.
void CrossPromotionSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime},
        {"imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime},
        {"noAdsGivesBootAds", &CrossPromotionSettings::noAdsGivesBootAds},
        {"videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime},
    });
}

// The two delays differ in unit: two seconds is 2 for collectButtonDelayTime but 2000 for
// doubleTripleButtonDelayTime. The game-over and offline-earnings buttons each hold a record of
// this type.
void VideoRewardButtonSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"adLocationDouble", &VideoRewardButtonSettings::adLocationDouble},
        {"adLocationTriple", &VideoRewardButtonSettings::adLocationTriple},
        {"earningsType", &VideoRewardButtonSettings::earningsType},
        {"ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple},
        {"collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime},
        {"doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime},
        {"resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount},
    });
}

} // namespace VXGameSettings
