#pragma once

#include <string>
#include <vector>

#include "core/facade/analytics_types.h"

namespace VXAnalytics {

class AnalyticsHandler;

/// What analytics is told of a purchase that the platform's store has completed.
struct PurchaseReport {
    double m_localisedPrice = 0;
    std::string m_isoCurrencyCode;
    std::string m_storeId;
    std::string m_transactionId;
    std::string m_receipt;
};

} // namespace VXAnalytics

namespace VXCore {

/// With no handler nothing is sent.
struct AnalyticsAccess {
    void SendEvent(const std::string& eventName) const;
    void SendEvent(const std::string& eventName, const std::string& paramName, VXAnalytics::ParamValue paramVal) const;
    void SendEvent(const std::string& eventName, const std::vector<VXAnalytics::Param>& moreParams) const;
    void SendProgressionEvent(int levelNumber, int stageNumber, VXAnalytics::ProgressPhase progressPhase,
                              VXAnalytics::ProgressState progressState, int score = -1) const;
    void SetPlayerID(const std::string& playerID) const;
    /// Sent in the live environment only.
    void SendProductPurchasedEvent(const VXAnalytics::PurchaseReport& purchase) const;

    VXAnalytics::AnalyticsHandler* m_analyticsHandler = nullptr;
};

} // namespace VXCore
