/*
 * Ties the names in the settings document to the fields of GameSettings, decides whether one
 * document replaces another, and picks between general and Android sections. AddMappings registers
 * the base document's fields, then the common sections, then the game's own through
 * ProjectAddMappings.
 */
#include "settings/game_settings.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

void GameSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    ServerObjectDocument::AddMappings(mappings);
    // The left side is the name in the document and may differ from the field: "analyticsSampling"
    // fills analitycsSamplingSettings, and "crossPromotionGlobalSettings" fills
    // crossPromotionSettings. A field can be renamed freely, but a changed name on the left no
    // longer matches existing documents.
    mappings.Add({
        {"gameID", &GameSettings::gameID},
        {"abGroup", &GameSettings::abGroup},
        {"webImageSettings", &GameSettings::webImageSettings},
        {"pushNotificationInfos", &GameSettings::pushNotificationInfos},
        {"links", &GameSettings::links},
        {"forceConnectionSettings", &GameSettings::forceConnectionSettings},
        {"forceConnectionSettingsAndroid", &GameSettings::forceConnectionSettingsAndroid},
        {"crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings},
        {"ratingsSettings", &GameSettings::ratingsSettings},
        {"mutationHistorySettings", &GameSettings::mutationHistorySettings},
        {"subscriptionSettings", &GameSettings::subscriptionSettings},
        {"analyticsSampling", &GameSettings::analitycsSamplingSettings},
        {"gdpr", &GameSettings::gdpr},
        {"adSettings", &GameSettings::adSettings},
        {"adSettingsAndroid", &GameSettings::adSettingsAndroid},
        {"adsPlacementProviders", &GameSettings::adsPlacementProvider},
        {"marketSettings", &GameSettings::marketSettings},
        {"peltaSettings", &GameSettings::peltaSettings},
    });
    ProjectAddMappings(mappings);
}

// Holds the sections of this game alone; a new one needs its entry here to be mapped.
void GameSettings::ProjectAddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"gameplaySettings", &GameSettings::gameplaySettings},
        {"gameOverVideoRewardButton", &GameSettings::gameOverVideoRewardButton},
        {"offlineEarningsVideoRewardButton", &GameSettings::offlineEarningsVideoRewardButton},
        {"economySettings", &GameSettings::economySettings},
        {"upgrades", &GameSettings::upgrades},
        {"playerLevels", &GameSettings::playerLevels},
        {"formationSettings", &GameSettings::formationSettings},
        {"projectPushNotificationSettings", &GameSettings::projectPushNotificationSettings},
    });
}

bool GameSettings::IsNewer(const VXServer::ServerObjectBase* other) const {
    // Settings with another or an empty gameID never count as newer, whatever the base comparison
    // would say; it is not even asked.
    return gameID == "fraywork" && ServerObjectDocument::IsNewer(other);
}

// The Android section replaces the general one as a whole, with no merging of single fields: a
// value left out there is not taken from adSettings. The result is null when neither exists.
std::shared_ptr<AdSettings> GameSettingsExtensions::GetAdSettings(const GameSettings& settings) {
    return settings.adSettingsAndroid ? settings.adSettingsAndroid : settings.adSettings;
}

std::shared_ptr<ForceConnectionSettings> GameSettingsExtensions::GetForceConnectionSettings(
    const GameSettings& settings) {
    // Follows the same rule as the ad settings, so callers must expect null here too.
    return settings.forceConnectionSettingsAndroid ? settings.forceConnectionSettingsAndroid
                                                   : settings.forceConnectionSettings;
}

} // namespace VXGameSettings
