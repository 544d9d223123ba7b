#pragma once

#include "backend/objects/server_object_document.h"
#include "settings/records/app_records.h"

namespace VXGameSettings {

struct EconomySettings : VXServer::ServerObjectBase {
    int32_t baseRewardPerRound = 0;
    int32_t initialCostPerKill = 0;
    int32_t percentageOfPipWhenLost = 0;
    /// Coins added for each fight won so far.
    float roundCostMultiplier = 1;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct UpgradeSettings : VXServer::ServerObjectBase {
    /// The price curve, linear when neither flag is set, and the rules of the free offer.
    struct Cost : VXServer::ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        int64_t initialValue = 0;
        float increaseValue = 0;
        /// Below 0: never.
        int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
        std::string videoRewardAdLocation;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        /// -1: never.
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    /// The benefit's curve.
    struct Value : VXServer::ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0;
        float increaseValue = 0;

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    struct LevelCapSettings : VXServer::ServerObjectBase {
        bool isCapped = false;
        /// The value stops growing at the cap, but levels can still be bought.
        bool cappedInternal = false;
        int32_t maxLevel = 0;

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    /// The least and the most time away that pays offline earnings, in ms.
    int64_t minTimeAway = 0;
    int64_t maxTimeAway = 0;
    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct Upgrades : VXServer::ServerObjectDocument {
    std::shared_ptr<UpgradeSettings> armyUpgradeSettings;
    std::shared_ptr<UpgradeSettings> offlineUpgradeSettings;
    std::shared_ptr<UpgradeSettings> weaponUpgradeSettings;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct ProjectPushNotificationSettings : VXServer::ServerObjectBase {
    std::shared_ptr<PushNotificationInfo> maxOfflineEarnings;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

} // namespace VXGameSettings
