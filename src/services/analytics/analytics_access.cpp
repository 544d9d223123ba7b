#include "core/facade/analytics_access.h"

namespace VXCore {

using namespace VXAnalytics;

void AnalyticsAccess::SendEvent(const std::string&) const {}

void AnalyticsAccess::SendEvent(const std::string&, const std::string&, ParamValue) const {}

void AnalyticsAccess::SendEvent(const std::string&, const std::vector<Param>&) const {}

void AnalyticsAccess::SendProgressionEvent(int, int, ProgressPhase, ProgressState, int) const {}

void AnalyticsAccess::SetPlayerID(const std::string&) const {}

void AnalyticsAccess::SendProductPurchasedEvent(const PurchaseReport&) const {}

} // namespace VXCore
