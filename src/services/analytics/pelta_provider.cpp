/*
 * Gathers analytics events into a batch and hands it on when it reaches the cap, or when a session
 * starts or is flushed. An event first has to pass the record switch or the mandatory list, then a
 * JSON check, and is stamped with time and order as it enters the batch. The player id decides at
 * flush time whether the batch is sent or stored.
 */
#include "services/analytics/pelta_provider.h"

#include "backend/requests/server_analytics.h"
#include "core/facade/keystone.h"
#include "core/json/json_serializer.h"
#include "core/stats/use_stats_manager.h"
#include "core/utils/time_utils.h"
#include "platform/log.h"

namespace VXAnalytics {

void PeltaProvider::LogEventInternal(const std::string& eventName, const Parameters& parameters) {
    if (m_logEvents || IsEventOnPeltaMandatoryList(eventName)) CacheEvent(eventName, parameters);
}

void PeltaProvider::CacheEvent(const std::string& eventName, const Parameters& parameters) {
    // One value that JSON cannot hold would cost the whole batch.
    if (!VXCore::JsonSerializer::JsonEncode(parameters)) {
        return platform::LogWarning("the analytics event {} cannot be written and is dropped", eventName);
    }
    // The order number is taken only after the check above, so a dropped event leaves no gap in
    // the sequence.
    m_eventCache.emplace_back(CreateEvent(eventName, parameters));
    if (m_eventCache.size() >= MAX_CACHE_ENTRY_COUNT) FlushCache();
}

json::Table PeltaProvider::CreateEvent(const std::string& eventName, const Parameters& parameters) {
    const VXCore::UseStatsManager* stats = VXCore::Keystone::Instance().Core().GetUseStats();
    return {{"cumulative_session_time", stats ? stats->GetAccumulativeSessionTimeSeconds() : 0},
            {"event_type", eventName},
            {"parameters", parameters},
            {"device_time_ms", VXCore::TimeUtils::GetEpochTimeMills()},
            {"order", m_order++}};
}

void PeltaProvider::FlushCache() {
    if (m_eventCache.empty()) return;
    // The cache is emptied before the batch is handed on; the order count runs on across batches.
    json::List batch = std::exchange(m_eventCache, {});
    if (m_userId.empty()) return m_localStorage.SaveEvents(batch);
    VXServer::ServerAnalytics::Send(VXServer::ServerAnalytics::AnalyticsOptions(std::move(batch)));
}

} // namespace VXAnalytics
