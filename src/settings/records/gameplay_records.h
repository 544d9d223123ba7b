#pragma once

#include "backend/objects/server_object_base.h"

namespace VXGameSettings {

/// Device memory in MB.
struct ThresHold : VXServer::ServerObjectBase {
    int32_t ios = 0;
    int32_t android = 3700;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// The archers and cavalry that are offered for a reward video.
struct ExtraUnitSettings : VXServer::ServerObjectBase {
    /// The totals of stages won at which a unit is offered.
    std::vector<int32_t> levelsToOfferUpgrade;
    int32_t maxNumberOfArchersForPlayer = 0;
    int32_t maxNumberOfCavalryForPlayer = 0;
    /// Which special unit each offer brings, in a cycle.
    std::vector<int32_t> orderOfUpgrades;
    std::string adLocation;
    std::string adLocationArcher;
    std::string adLocationCavalry;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct ArcherSettings : VXServer::ServerObjectBase {
    float archerHitPercentage = 0;
    /// Seconds between shots.
    float archerFireTime = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct PrizeBoxSettings : VXServer::ServerObjectBase {
    /// Levels per key; 0 gives none, -1 one for every level but the first.
    int32_t giveKeyEveryX = 0;
    /// The chests' coins in turn, before scaling.
    std::vector<int32_t> prizeOrder;
    /// For each visit, the opening that brings the cosmetic.
    std::vector<int32_t> cosmeticUnlockOrder;
    std::string adLocation;
    /// In ms.
    int64_t timeBeforeNoThanksAppears = 0;
    /// After this many visits without a cosmetic, the first chest holds one.
    int32_t forceCosmeticAfterX = 0;
    int32_t repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int32_t repeatLastCosmeticUnlockOrder = 0;
    /// Scales a chest's coins, together with the number of the visit.
    float prizeOrderScalar = 1;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct CosmeticSettings : VXServer::ServerObjectBase {
    struct OrderableClientID : VXServer::ServerObjectBase {
        std::string clientID;
        int32_t order = 0;

        int CompareTo(const OrderableClientID& other) const { return (order > other.order) - (order < other.order); }

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    std::vector<OrderableClientID> cosmeticOrder;
    int32_t unlockEveryLevel = 3;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct GameplaySettings : VXServer::ServerObjectBase {
    bool showNoAds = false;
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    bool battleCounterVisible = false;
    /// In ms, like the next two.
    int64_t timeBeforeClaimAppearsLose = 0;
    int64_t timeBeforeClaimAppearsWinBattle = 0;
    int64_t timeBeforeClaimAppearsWinLevel = 0;
    bool forceTripleOnLevelWin = false;
    /// Weapon upgrades per weapon level.
    int32_t unitsUpgradedByWeapon = 0;
    /// How many levels repeat past the end of the list.
    int32_t repeatLastXLevels = 0;
    bool dynamicBattleCameraEnabled = false;
    int64_t cavalryDamagePercentIncrease = 0;
    bool goreVFXEnabled = false;
    std::shared_ptr<ExtraUnitSettings> extraUnitsSettings;
    std::shared_ptr<ArcherSettings> archerSettings;
    /// A device with less memory gets the low-end tuning.
    std::shared_ptr<ThresHold> controlPerformanceMemoryThreshold = std::make_shared<ThresHold>();
    bool audioEnabled = true;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    /// The keys after the first three, which are this game's own.
    void GameplayAddMappings(VXServer::ServerObjectMappings& mappings) const;
};

/// The player's soldiers at one weapon level.
struct PlayerLevel : VXServer::ServerObjectBase {
    std::string weaponOneID;
    std::string weaponTwoID;
    int64_t health = 0;
    int64_t power = 0;
    int32_t order = 0;
    bool twoHanded = false;

    int CompareTo(const PlayerLevel& other) const { return (order > other.order) - (order < other.order); }

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct FormationSettings : VXServer::ServerObjectBase {
    struct Formation : VXServer::ServerObjectBase {
        std::string formationClientID;
        int32_t levelToUnlock = 0;

        int CompareTo(const Formation& other) const {
            return (levelToUnlock > other.levelToUnlock) - (levelToUnlock < other.levelToUnlock);
        }

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    std::vector<Formation> formations;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

} // namespace VXGameSettings
