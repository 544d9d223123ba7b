/*
 * Holds the settings for mutation history, subscriptions and the no-ads product as plain values
 * with defaults. Each record lists its keys in AddMappings, and MarketExtension answers a question
 * about a subscription record without keeping state.
 */
#pragma once

#include "backend/objects/server_object_base.h"

namespace VXGameSettings {

struct MutationHistorySettings : VXServer::ServerObjectBase {
    int32_t defaultTimeOut = 10;
    int32_t defaultPositiveMutationsCount = 10;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

// Until it is filled, a record has both platforms switched off, empty product IDs and every count
// at 0.
struct SubscriptionSettings : VXServer::ServerObjectBase {
    std::string subscriptionProductClientIDWeekly;
    std::string subscriptionProductClientIDMonthly;
    std::string subscriptionInventoryItemClientID;
    bool subscriptionEnabledIOS = false;
    bool subscriptionEnabledAndroid = false;
    int32_t firstShowAfterXBoots = 0;
    int32_t firstShowAfterXGames = 0;
    int32_t loopShowAfterXBoots = 0;
    int32_t loopShowAfterXGames = 0;
    std::string privacyAndTermsLink;
    int32_t trialPeriodLength = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct MarketSettings : VXServer::ServerObjectBase {
    std::string noAdsClientID;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

// Has static functions only, so no instance is needed.
struct MarketExtension {
    static bool GetSubscriptionEnabled(const SubscriptionSettings& settings) {
        return settings.subscriptionEnabledAndroid;
    }
};

} // namespace VXGameSettings
