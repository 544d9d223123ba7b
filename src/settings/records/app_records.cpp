/*
 * Ties JSON keys to the fields of the sections that concern the app around the game, such as
 * links, notifications, ratings and consent. WithMissingSections fills in whole sections, so a
 * single number, flag or text left out of a section that was sent is not taken from the built-in
 * document. The initial values in the records therefore matter.
 */
#include "settings/records/app_records.h"

#include "backend/objects/server_object_mappings.h"

namespace VXGameSettings {

void WebImageSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    // The outer braces are the list of mappings and the inner ones its single pair.
    mappings.Add({{"imageCacheTimeout", &WebImageSettings::imageCacheTimeout}});
}

void PushNotificationInfo::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds},
        {"title", &PushNotificationInfo::title},
        {"message", &PushNotificationInfo::message},
    });
}

// PopupForceUpgrade opens appstoreAndroidURL, and GameSettingsAccess hands out publishingLink.
void Links::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"appstoreIOSURL", &Links::appstoreIOSURL},
        {"appstoreAndroidURL", &Links::appstoreAndroidURL},
        {"publishingLink", &Links::publishingLink},
    });
}

// Serves both the general rule and its Android variant. GetConnectionRule passes on the three
// counts only while "enabled" is true.
void ForceConnectionSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"showAfterXBoots", &ForceConnectionSettings::showAfterXBoots},
        {"showAfterXSessions", &ForceConnectionSettings::showAfterXSessions},
        {"showAfterXGames", &ForceConnectionSettings::showAfterXGames},
        {"enabled", &ForceConnectionSettings::enabled},
    });
}

// RatingExtension reads only "androidEnabled". The document creates this record for itself, so its
// initial values, such as a threshold of 4, exist before anything is parsed.
void RatingsSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"iosNative", &RatingsSettings::iosNative},
        {"iosEnabled", &RatingsSettings::iosEnabled},
        {"androidEnabled", &RatingsSettings::androidEnabled},
        {"ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold},
        {"showAfterXGames", &RatingsSettings::showAfterXGames},
    });
}

// The flag turns the meaning of "events" round. With one event listed, true gives the listed
// providers that event alone, and false gives them everything but that event.
void AnalyticsSamplingSettings::List::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"isWhiteList", &List::isWhiteList},
        {"providers", &List::providers},
        {"events", &List::events},
    });
}

void AnalyticsSamplingSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"peltaMandatoryEvents", &AnalyticsSamplingSettings::peltaMandatoryEvents},
        {"samplingLists", &AnalyticsSamplingSettings::samplingLists},
    });
}

// An EU country list left out of a section that was sent is not filled from the built-in document,
// unlike a section left out as a whole.
void GDPR::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({
        {"enabled", &GDPR::enabled},
        {"allowNoConsent", &GDPR::allowNoConsent},
        {"euCountries", &GDPR::euCountries},
        {"useAltText", &GDPR::useAltText},
        {"nativeRating", &GDPR::nativeRating},
        {"useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp},
        {"showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX},
        {"isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen},
        {"isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen},
        {"isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose},
        {"gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer},
        {"interstitialGlobalCoolDownNoConsentMultiplier", &GDPR::interstitialGlobalCoolDownNoConsentMultiplier},
        {"privacyPolicyLink", &GDPR::privacyPolicyLink},
    });
}

void PeltaSettings::AddMappings(VXServer::ServerObjectMappings& mappings) const {
    mappings.Add({{"productCodeForLocaleIOS", &PeltaSettings::productCodeForLocaleIOS}});
}

} // namespace VXGameSettings
