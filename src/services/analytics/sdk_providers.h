#pragma once

#include "services/analytics/provider.h"

// The providers in front of the three analytics SDKs. Making one starts its SDK.
namespace VXAnalytics {

/// Reports purchases.
class AttributionProvider : public Provider {
public:
    AttributionProvider();

private:
    void ProductPurchasedInternal(const PurchaseReport& purchase) override;
};

/// Reports progress through the levels.
class GameMetricsProvider : public Provider {
public:
    GameMetricsProvider();

    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                              ProgressState progressState, int score) override;

private:
    void LogAdEventInternal(const std::string& eventName) override;
};

/// Reports every event; those that come before its SDK is ready are dropped.
class SocialProvider : public Provider {
public:
    SocialProvider();

    static void InitialiseSdk();
    /// Tells the SDK that the app is in use, once it is ready to hear that.
    static void ActivateApp();

private:
    void LogAdEventInternal(const std::string& eventName) override { LogEventInternal(eventName, std::nullopt); }
    void LogEventInternal(const std::string& eventName, const Parameters& parameters) override;
};

} // namespace VXAnalytics
