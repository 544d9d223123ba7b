/*
 * Ties the key names of the store settings to their members, as pairs of a string and a pointer to
 * a member. The three records are independent: none holds or maps another. No values are checked
 * or converted here.
 */
#include "settings/records/store_records.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

void MutationHistorySettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"defaultTimeOut", &MutationHistorySettings::defaultTimeOut},
        {"defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount},
    });
}

// The two enabled flags are separate keys, so each platform can be switched without the other. The
// weekly and monthly products also have an ID each, while one inventory item ID serves the whole
// record.
void SubscriptionSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"subscriptionProductClientIDWeekly", &SubscriptionSettings::subscriptionProductClientIDWeekly},
        {"subscriptionProductClientIDMonthly", &SubscriptionSettings::subscriptionProductClientIDMonthly},
        {"subscriptionInventoryItemClientID", &SubscriptionSettings::subscriptionInventoryItemClientID},
        {"subscriptionEnabledIOS", &SubscriptionSettings::subscriptionEnabledIOS},
        {"subscriptionEnabledAndroid", &SubscriptionSettings::subscriptionEnabledAndroid},
        {"firstShowAfterXBoots", &SubscriptionSettings::firstShowAfterXBoots},
        {"firstShowAfterXGames", &SubscriptionSettings::firstShowAfterXGames},
        {"loopShowAfterXBoots", &SubscriptionSettings::loopShowAfterXBoots},
        {"loopShowAfterXGames", &SubscriptionSettings::loopShowAfterXGames},
        {"privacyAndTermsLink", &SubscriptionSettings::privacyAndTermsLink},
        {"trialPeriodLength", &SubscriptionSettings::trialPeriodLength},
    });
}

void MarketSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    // The double braces make a list of one pair, so another key can be added beside it.
    mappings.Add({{"noAdsClientID", &MarketSettings::noAdsClientID}});
}

} // namespace VXGameSettings
