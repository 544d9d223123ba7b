/*
 * Forwards analytics calls to the handler and does nothing while there is none, so that callers
 * can report without a check of their own.
 */
#include "core/facade/keystone.h"
#include "services/analytics/analytics_handler.h"

namespace VXCore {

using namespace VXAnalytics;

void AnalyticsAccess::SendEvent(const std::string& eventName) const {
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName);
}

void AnalyticsAccess::SendEvent(const std::string& eventName, const std::string& paramName, ParamValue paramVal) const {
    // The value came in by copy, so it can be moved on.
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName, paramName, std::move(paramVal));
}

void AnalyticsAccess::SendEvent(const std::string& eventName, const std::vector<Param>& moreParams) const {
    if (m_analyticsHandler) m_analyticsHandler->SendEvent(eventName, moreParams);
}

void AnalyticsAccess::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                           ProgressState progressState, int score) const {
    if (!m_analyticsHandler) return;
    m_analyticsHandler->SendProgressionEvent(levelNumber, stageNumber, progressPhase, progressState, score);
}

void AnalyticsAccess::SetPlayerID(const std::string& playerID) const {
    if (m_analyticsHandler) m_analyticsHandler->SetUserId(playerID);
}

void AnalyticsAccess::SendProductPurchasedEvent(const PurchaseReport& purchase) const {
    // Purchases outside the live environment are left out, so that they do not appear among the
    // real sales. The handler is tested first, so the server is not asked without one.
    if (!m_analyticsHandler || !Keystone::Instance().Server().GetIsLiveEnvironment()) return;
    m_analyticsHandler->SendProductPurchased(purchase);
}

} // namespace VXCore
