#pragma once

#include "backend/objects/server_object_document.h"
#include "settings/records/ad_records.h"
#include "settings/records/app_records.h"
#include "settings/records/economy_records.h"
#include "settings/records/gameplay_records.h"
#include "settings/records/store_records.h"

namespace VXGameSettings {

/// The remote tuning of the game and its services. Ask for it at the moment of use: any read can replace it.
class GameSettings : public VXServer::ServerObjectDocument {
public:
    using WebImageSettings = VXGameSettings::WebImageSettings;
    using PushNotificationInfo = VXGameSettings::PushNotificationInfo;
    using Links = VXGameSettings::Links;
    using CrossPromotionSettings = VXGameSettings::CrossPromotionSettings;
    using RatingsSettings = VXGameSettings::RatingsSettings;
    using MutationHistorySettings = VXGameSettings::MutationHistorySettings;
    using SubscriptionSettings = VXGameSettings::SubscriptionSettings;
    using AnalyticsSamplingSettings = VXGameSettings::AnalyticsSamplingSettings;
    using GDPR = VXGameSettings::GDPR;
    using AdSettings = VXGameSettings::AdSettings;
    using InterstitialLocation = VXGameSettings::InterstitialLocation;
    using AdsPlacementProvider = VXGameSettings::AdsPlacementProvider;
    using MarketSettings = VXGameSettings::MarketSettings;
    using GameplaySettings = VXGameSettings::GameplaySettings;
    using ThresHold = VXGameSettings::ThresHold;
    using ExtraUnitSettings = VXGameSettings::ExtraUnitSettings;
    using ArcherSettings = VXGameSettings::ArcherSettings;
    using PrizeBoxSettings = VXGameSettings::PrizeBoxSettings;
    using CosmeticSettings = VXGameSettings::CosmeticSettings;
    using VideoRewardButtonSettings = VXGameSettings::VideoRewardButtonSettings;
    using EconomySettings = VXGameSettings::EconomySettings;
    using Upgrades = VXGameSettings::Upgrades;
    using UpgradeSettings = VXGameSettings::UpgradeSettings;
    using PlayerLevel = VXGameSettings::PlayerLevel;
    using FormationSettings = VXGameSettings::FormationSettings;
    using ProjectPushNotificationSettings = VXGameSettings::ProjectPushNotificationSettings;

    std::string gameID;
    std::string abGroup = "default";
    std::shared_ptr<WebImageSettings> webImageSettings;
    /// Scheduled whenever the app pauses.
    std::vector<PushNotificationInfo> pushNotificationInfos;
    std::shared_ptr<Links> links;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettingsAndroid;
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings = std::make_shared<RatingsSettings>();
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::shared_ptr<SubscriptionSettings> subscriptionSettings;
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::shared_ptr<GDPR> gdpr = std::make_shared<GDPR>();
    std::shared_ptr<AdSettings> adSettings;
    std::shared_ptr<AdSettings> adSettingsAndroid;
    std::shared_ptr<AdsPlacementProvider> adsPlacementProvider;
    std::shared_ptr<MarketSettings> marketSettings;
    std::shared_ptr<PeltaSettings> peltaSettings;

    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<VideoRewardButtonSettings> gameOverVideoRewardButton;
    std::shared_ptr<VideoRewardButtonSettings> offlineEarningsVideoRewardButton;
    std::shared_ptr<EconomySettings> economySettings;
    std::shared_ptr<Upgrades> upgrades;
    /// In the document's order; readers sort them.
    std::vector<PlayerLevel> playerLevels;
    std::shared_ptr<FormationSettings> formationSettings;
    std::shared_ptr<ProjectPushNotificationSettings> projectPushNotificationSettings;

    /// Another game's document never replaces the one held.
    bool IsNewer(const VXServer::ServerObjectBase* other) const override;
    /// Only the answer tells a section that was sent from a record that the document makes for itself.
    bool KeepsResponseData() const override { return true; }

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    /// The game's own sections, which follow the service layer's.
    void ProjectAddMappings(VXServer::ServerObjectMappings& mappings) const;
};

/// Picks this platform's variant of a section, else the general one, which may be absent too.
struct GameSettingsExtensions {
    static std::shared_ptr<AdSettings> GetAdSettings(const GameSettings& settings);
    static std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& settings);
};

} // namespace VXGameSettings
