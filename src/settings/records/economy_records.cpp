/*
 * Ties JSON keys to the fields that tune rewards, upgrades and offline earnings. The upgrade
 * records nest: Upgrades holds the settings of each kind of upgrade, and those hold their cost,
 * value and level cap, each with mappings of its own. WithMissingSections walks the same nesting
 * by key, so a key renamed here must also be changed in its lists where it appears there.
 */
#include "settings/records/economy_records.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

void EconomySettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"baseRewardPerRound", &EconomySettings::baseRewardPerRound},
        {"initialCostPerKill", &EconomySettings::initialCostPerKill},
        {"percentageOfPipWhenLost", &EconomySettings::percentageOfPipWhenLost},
        {"roundCostMultiplier", &EconomySettings::roundCostMultiplier},
    });
}

void UpgradeSettings::Cost::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"exponential", &Cost::exponential},
        {"quadratic", &Cost::quadratic},
        {"initialValue", &Cost::initialValue},
        {"increaseValue", &Cost::increaseValue},
        {"numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer},
        {"videoRewardAdLocation", &Cost::videoRewardAdLocation},
        {"gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered},
        {"adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored},
        {"attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint},
    });
}

// The four keys are also in Cost, but the two types share no mappings, so a change to one does not
// reach the other.
void UpgradeSettings::Value::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"exponential", &Value::exponential},
        {"quadratic", &Value::quadratic},
        {"initialValue", &Value::initialValue},
        {"increaseValue", &Value::increaseValue},
    });
}

// This section is optional: left out of an upgrade that was sent, it stays out, which means no
// cap. If the whole upgrade section is left out, the built-in one comes in with any cap it has.
void UpgradeSettings::LevelCapSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"isCapped", &LevelCapSettings::isCapped},
        {"cappedInternal", &LevelCapSettings::cappedInternal},
        {"maxLevel", &LevelCapSettings::maxLevel},
    });
}

void UpgradeSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"cost", &UpgradeSettings::cost},
        {"value", &UpgradeSettings::value},
        {"levelCapSettings", &UpgradeSettings::levelCapSettings},
        {"minTimeAway", &UpgradeSettings::minTimeAway},
        {"maxTimeAway", &UpgradeSettings::maxTimeAway},
        {"costFormat", &UpgradeSettings::costFormat},
        {"benefitFormat", &UpgradeSettings::benefitFormat},
        {"upgradeName", &UpgradeSettings::upgradeName},
    });
}

void Upgrades::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    // Upgrades is a document itself, so it adds its base's mappings as well as its own. Without
    // this call the base's fields would not be mapped.
    ServerObjectDocument::AddMappings(mappings);
    mappings.Add({
        {"armyUpgradeSettings", &Upgrades::armyUpgradeSettings},
        {"offlineUpgradeSettings", &Upgrades::offlineUpgradeSettings},
        {"weaponUpgradeSettings", &Upgrades::weaponUpgradeSettings},
    });
}

// "maxOfflineEarnings" is optional too, so leaving it out of a section that was sent does not
// bring back the built-in one.
void ProjectPushNotificationSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({{"maxOfflineEarnings", &ProjectPushNotificationSettings::maxOfflineEarnings}});
}

} // namespace VXGameSettings
