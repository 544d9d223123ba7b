#pragma once

#include "backend/objects/server_object_base.h"

namespace VXGameSettings {

struct WebImageSettings : VXServer::ServerObjectBase {
    /// In ms.
    int64_t imageCacheTimeout = 0;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// A local notification, and how long after the pause it shows.
struct PushNotificationInfo : VXServer::ServerObjectBase {
    int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct Links : VXServer::ServerObjectBase {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

/// Refuses a fight without a connection, once all three counts are reached.
struct ForceConnectionSettings : VXServer::ServerObjectBase {
    int32_t showAfterXBoots = 0;
    int32_t showAfterXSessions = 0;
    int32_t showAfterXGames = 0;
    bool enabled = false;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct RatingsSettings : VXServer::ServerObjectBase {
    bool iosNative = true;
    bool iosEnabled = false;
    bool androidEnabled = false;
    /// This many stars or more lead to the store page.
    int32_t ratingReviewThreshold = 4;
    int32_t showAfterXGames = 2;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct AnalyticsSamplingSettings : VXServer::ServerObjectBase {
    /// The only events that some providers get, or the ones that they do not.
    struct List : VXServer::ServerObjectBase {
        bool isWhiteList = false;
        std::vector<std::string> providers;
        std::vector<std::string> events;

        void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
    };

    /// Always sent to the back end.
    std::vector<std::string> peltaMandatoryEvents;
    std::vector<List> samplingLists;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct GDPR : VXServer::ServerObjectBase {
    bool enabled = false;
    /// The pop-up offers a refusal.
    bool allowNoConsent = false;
    /// Where consent is asked.
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int32_t showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0;
    float interstitialGlobalCoolDownNoConsentMultiplier = 1;
    std::string privacyPolicyLink;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct PeltaSettings : VXServer::ServerObjectBase {
    std::string productCodeForLocaleIOS;

    void AddMappings(VXServer::ServerObjectMappings& mappings) const override;
};

struct RatingExtension {
    static bool GetRatingEnabled(const RatingsSettings& settings) { return settings.androidEnabled; }
};

} // namespace VXGameSettings
