/*
 * Options that carry analytics events, and the function that posts them.
 */
#pragma once

#include "backend/requests/base_options.h"

namespace VXServer::ServerAnalytics {

struct AnalyticsOptions : BaseOptions {
    explicit AnalyticsOptions(json::List events, bool forceRecordAnalytics = false)
        : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics) {}
    void UpdateArgs(json::Table& args) const override;

    json::List m_events;
    bool m_forceRecordAnalytics;
};

// Both callbacks may be omitted by a caller that does not need the outcome.
void Send(const AnalyticsOptions& options, ErrorCallback error = {}, ResponseCallback success = {});

} // namespace VXServer::ServerAnalytics
