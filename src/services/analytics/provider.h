#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/analytics_access.h"
#include "core/json/value.h"

namespace VXAnalytics {

/// An event's parameters by name; some events have none at all.
using Parameters = std::optional<json::Table>;
using EventList = std::optional<std::vector<std::string>>;

inline bool IsListed(const EventList& list, const std::string& name) {
    return list && std::ranges::count(*list, name) > 0;
}

/// One destination of analytics. Each overrides the kinds of report that it has a use for.
class Provider {
public:
    /// The sampling lists of the settings address it by `name`.
    explicit Provider(std::string name) : m_providerName(std::move(name)) {}
    virtual ~Provider() = default;

    const std::string& GetName() const { return m_providerName; }
    void SetWhiteList(EventList list) { m_whiteList = std::move(list); }
    void SetBlackList(EventList list) { m_blackList = std::move(list); }
    void ClearLists() { m_whiteList = m_blackList = std::nullopt; }
    bool IsEventOnWhiteList(const std::string& eventName) const { return IsListed(m_whiteList, eventName); }
    bool IsEventOnBlackList(const std::string& eventName) const { return IsListed(m_blackList, eventName); }
    bool CanSendEvent(const std::string& eventName) const {
        return (!m_whiteList || IsEventOnWhiteList(eventName)) && !IsEventOnBlackList(eventName);
    }

    virtual void SetUserId(const std::string& userId) { m_userId = userId; }
    virtual void StartSession() {}
    virtual void FlushSession() {}
    /// A `score` of -1 means that there is none.
    virtual void SendProgressionEvent(int /*levelNumber*/, int /*stageNumber*/, ProgressPhase /*progressPhase*/,
                                      ProgressState /*progressState*/, int /*score*/) {}
    void ProductPurchased(const PurchaseReport& purchase) { ProductPurchasedInternal(purchase); }

    // These pass only what the lists allow.
    void LogEvent(const std::string& eventName, const Parameters& parameters) {
        if (CanSendEvent(eventName)) LogEventInternal(eventName, parameters);
    }
    void LogAdEvent(const std::string& eventName) {
        if (CanSendEvent(eventName)) LogAdEventInternal(eventName);
    }
    void LogErrorEvent(const std::string& eventName, const std::string& errorDescription) {
        if (CanSendEvent(eventName)) LogErrorEventInternal(eventName, errorDescription);
    }
    void StartTimedEvent(const std::string& eventName, const Parameters& parameters) {
        if (CanSendEvent(eventName)) StartTimedEventInternal(eventName, parameters);
    }
    void StopTimedEvent(const std::string& eventName) {
        if (CanSendEvent(eventName)) StopTimedEventInternal(eventName);
    }

protected:
    /// Empty until the player id is known.
    std::string m_userId;

private:
    virtual void LogEventInternal(const std::string& /*eventName*/, const Parameters& /*parameters*/) {}
    virtual void LogAdEventInternal(const std::string& /*eventName*/) {}
    virtual void LogErrorEventInternal(const std::string& /*eventName*/, const std::string& /*errorDescription*/) {}
    virtual void StartTimedEventInternal(const std::string& /*eventName*/, const Parameters& /*parameters*/) {}
    virtual void StopTimedEventInternal(const std::string& /*eventName*/) {}
    /// Throws for a purchase that it cannot report.
    virtual void ProductPurchasedInternal(const PurchaseReport& /*purchase*/) {}

    std::string m_providerName;
    EventList m_whiteList;
    EventList m_blackList;
};

} // namespace VXAnalytics
