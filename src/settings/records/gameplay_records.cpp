/*
 * Ties the key names of the gameplay settings to the members that hold their values. Each
 * AddMappings hands over pairs of a key and a pointer to a member, so it names places in the
 * record and reads no value from the object it is called on. A nested record appears in its
 * owner's list as one member, and gives its own keys in its own AddMappings. A new setting needs
 * its member in the header and its pair here; the key is a separate string, so renaming a member
 * leaves the key as it was.
 */
#include "settings/records/gameplay_records.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

// GameplaySettings creates this record up front, so 0 for ios and 3700 for android are in place
// before any mapping is applied.
void ThresHold::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"ios", &ThresHold::ios},
        {"android", &ThresHold::android},
    });
}

// levelsToOfferUpgrade and orderOfUpgrades are two independent lists, and nothing here makes their
// lengths agree.
void ExtraUnitSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"levelsToOfferUpgrade", &ExtraUnitSettings::levelsToOfferUpgrade},
        {"maxNumberOfArchersForPlayer", &ExtraUnitSettings::maxNumberOfArchersForPlayer},
        {"maxNumberOfCavalryForPlayer", &ExtraUnitSettings::maxNumberOfCavalryForPlayer},
        {"orderOfUpgrades", &ExtraUnitSettings::orderOfUpgrades},
        {"adLocation", &ExtraUnitSettings::adLocation},
        {"adLocationArcher", &ExtraUnitSettings::adLocationArcher},
        {"adLocationCavalry", &ExtraUnitSettings::adLocationCavalry},
    });
}

void ArcherSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"archerHitPercentage", &ArcherSettings::archerHitPercentage},
        {"archerFireTime", &ArcherSettings::archerFireTime},
    });
}

// prizeOrderScalar starts at 1, which leaves a product unchanged, while enabled starts false and
// the counts start at 0.
void PrizeBoxSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"giveKeyEveryX", &PrizeBoxSettings::giveKeyEveryX},
        {"prizeOrder", &PrizeBoxSettings::prizeOrder},
        {"cosmeticUnlockOrder", &PrizeBoxSettings::cosmeticUnlockOrder},
        {"adLocation", &PrizeBoxSettings::adLocation},
        {"timeBeforeNoThanksAppears", &PrizeBoxSettings::timeBeforeNoThanksAppears},
        {"forceCosmeticAfterX", &PrizeBoxSettings::forceCosmeticAfterX},
        {"repeatLastXPrizeOrder", &PrizeBoxSettings::repeatLastXPrizeOrder},
        {"enabled", &PrizeBoxSettings::enabled},
        {"repeatLastCosmeticUnlockOrder", &PrizeBoxSettings::repeatLastCosmeticUnlockOrder},
        {"prizeOrderScalar", &PrizeBoxSettings::prizeOrderScalar},
    });
}

// The order value feeds CompareTo, so entries rank by that number: 2 against 5 gives 0 - 1 = -1,
// which marks 2 as the lesser.
void CosmeticSettings::OrderableClientID::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"clientID", &OrderableClientID::clientID},
        {"order", &OrderableClientID::order},
    });
}

// The list holds its entries by value, unlike the shared pointers in GameplaySettings, so an entry
// cannot be null.
void CosmeticSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"cosmeticOrder", &CosmeticSettings::cosmeticOrder},
        {"unlockEveryLevel", &CosmeticSettings::unlockEveryLevel},
    });
}

void GameplaySettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"showNoAds", &GameplaySettings::showNoAds},
        {"prizeBoxSettings", &GameplaySettings::prizeBoxSettings},
        {"cosmeticSettings", &GameplaySettings::cosmeticSettings},
    });
    // Both calls add to the same mappings: three keys above and fourteen there make seventeen.
    // Without this call the fourteen would be missing from what AddMappings gives.
    GameplayAddMappings(mappings);
}

void GameplaySettings::GameplayAddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"battleCounterVisible", &GameplaySettings::battleCounterVisible},
        {"timeBeforeClaimAppearsLose", &GameplaySettings::timeBeforeClaimAppearsLose},
        {"timeBeforeClaimAppearsWinBattle", &GameplaySettings::timeBeforeClaimAppearsWinBattle},
        {"timeBeforeClaimAppearsWinLevel", &GameplaySettings::timeBeforeClaimAppearsWinLevel},
        {"forceTripleOnLevelWin", &GameplaySettings::forceTripleOnLevelWin},
        {"unitsUpgradedByWeapon", &GameplaySettings::unitsUpgradedByWeapon},
        {"repeatLastXLevels", &GameplaySettings::repeatLastXLevels},
        {"dynamicBattleCameraEnabled", &GameplaySettings::dynamicBattleCameraEnabled},
        {"cavalryDamagePercentIncrease", &GameplaySettings::cavalryDamagePercentIncrease},
        {"goreVFXEnabled", &GameplaySettings::goreVFXEnabled},
        {"extraUnitsSettings", &GameplaySettings::extraUnitsSettings},
        {"archerSettings", &GameplaySettings::archerSettings},
        {"controlPerformanceMemoryThreshold", &GameplaySettings::controlPerformanceMemoryThreshold},
        {"audioEnabled", &GameplaySettings::audioEnabled},
    });
}

// CompareTo looks at order alone, so two levels with the same order compare as 0 even when health
// and power differ.
void PlayerLevel::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"weaponOneID", &PlayerLevel::weaponOneID},
        {"weaponTwoID", &PlayerLevel::weaponTwoID},
        {"health", &PlayerLevel::health},
        {"power", &PlayerLevel::power},
        {"order", &PlayerLevel::order},
        {"twoHanded", &PlayerLevel::twoHanded},
    });
}

// levelToUnlock is also the sort value in CompareTo, so formations with the same level compare as
// equal.
void FormationSettings::Formation::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"formationClientID", &Formation::formationClientID},
        {"levelToUnlock", &Formation::levelToUnlock},
    });
}

void FormationSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    // The key here is not the member's name. The outer braces are the list and the inner ones its
    // single pair.
    mappings.Add({{"worldFormations", &FormationSettings::formations}});
}

} // namespace VXGameSettings
