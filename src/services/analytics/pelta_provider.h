#pragma once

#include "services/analytics/analytic_local_storage.h"
#include "services/analytics/provider.h"

namespace VXAnalytics {

/// Sends events to our own back end in batches, or keeps them in page files while there is no player id.
class PeltaProvider final : public Provider {
public:
    static constexpr size_t MAX_CACHE_ENTRY_COUNT = 30;

    PeltaProvider() : Provider("Pelta") { m_localStorage.Init(); }

    void StartSession() override { FlushCache(); }
    void FlushSession() override { FlushCache(); }
    /// When off, only the events of the mandatory list are recorded.
    void SetRecordAnalytics(bool log) { m_logEvents = log; }
    void SetMandatoryList(EventList mandatoryList) { m_peltaList = std::move(mandatoryList); }
    bool IsEventOnPeltaMandatoryList(const std::string& eventName) const { return IsListed(m_peltaList, eventName); }

private:
    void LogEventInternal(const std::string& eventName, const Parameters& parameters) override;
    void CacheEvent(const std::string& eventName, const Parameters& parameters);
    json::Table CreateEvent(const std::string& eventName, const Parameters& parameters);
    void FlushCache();

    AnalyticLocalStorage m_localStorage;
    json::List m_eventCache;
    int m_order = 0;
    bool m_logEvents = true;
    EventList m_peltaList;
};

} // namespace VXAnalytics
