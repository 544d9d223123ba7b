/*
 * Posts a list of analytics events, with retry from disk and regardless of a freeze.
 */
#include "backend/requests/server_analytics.h"

namespace VXServer::ServerAnalytics {

void AnalyticsOptions::UpdateArgs(json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", m_events);
    // The key is present only when forced; false is never sent.
    if (m_forceRecordAnalytics) args.Set("force_record_analytics", true);
}

// No cache callback is passed, so Queue's empty default applies.
void Send(const AnalyticsOptions& options, ErrorCallback error, ResponseCallback success) {
    options.Queue({.m_method = "POST",
                   .m_endpoint = "analytics_events",
                   .m_retryRequestFromDisk = true,
                   .m_ignoreFrozenRequestsFlag = true},
                  std::move(error), std::move(success));
}

} // namespace VXServer::ServerAnalytics
