#pragma once

#include <memory>

#include "engine/scene/event.h"
#include "services/analytics/provider.h"

namespace VXAnalytics {

class PeltaProvider;

/// Hands every analytics event to each provider whose sampling lists let it through.
class AnalyticsHandler {
public:
    using Param = VXAnalytics::Param;
    using ProgressPhase = VXAnalytics::ProgressPhase;
    using ProgressState = VXAnalytics::ProgressState;

    /// 1 records every event at the back end, 0 only its mandatory ones.
    static constexpr auto PREF_RECORDANALYTICS = "prefs_recordAnalytics";

    /// Flushes any providers that it has and makes new ones. `userId` is empty while there is no player.
    void Initialize(const std::string& userId = {});
    void ChangePlayerID(const std::string& userId) { Initialize(userId); }
    void RegisterProvider(std::unique_ptr<Provider> provider) { s_providersList.push_back(std::move(provider)); }
    void EnableEvents(bool enabled) { s_enabled = enabled; }

    void SetUserId(const std::string& userId) { Each(&Provider::SetUserId, userId); }
    void StartSession() { Each(&Provider::StartSession); }
    void FlushSession() { Each(&Provider::FlushSession); }
    void DoOnApplicationPause(bool paused) {
        if (paused) FlushSession();
    }
    void DoOnApplicationQuit() { FlushSession(); }

    void SendEvent(const std::string& eventName) { LogEvent(eventName, std::nullopt); }
    void SendEvent(const std::string& eventName, const std::string& paramName, ParamValue paramVal);
    /// An event that names a parameter twice is logged and not sent.
    void SendEvent(const std::string& eventName, const std::vector<Param>& moreParams);
    /// The values go out unfiltered.
    void LogEvent(const std::string& eventName, const Parameters& parameters);
    void SendAdEvent(const std::string& eventName) { LogAdEvent(eventName); }
    void LogAdEvent(const std::string& eventName) { Send(&Provider::LogAdEvent, eventName); }
    void LogErrorEvent(const std::string& eventName, const std::string& description);
    void StartTimeEvent(const std::string& eventName, const Parameters& parameters);
    void StopTimedEvent(const std::string& eventName, const Parameters& parameters = {});
    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                              ProgressState progressState, int score = -1);
    void SendProductPurchased(const PurchaseReport& purchase);

    /// Gives each provider its lists from the current settings.
    void SetSampling();
    void SetPlayerRecordPeltaAnalytics(bool recordAnalitycs);

    /// Turns the slashes, hyphens and spaces of a text into underscores.
    static ParamValue Filter(ParamValue param);
    static bool DoesListContainsProvider(const std::vector<std::string>& providers, const std::string& provider);

private:
    template <class Operation, class... Args>
    void Each(Operation operation, const Args&... args) {
        for (const auto& provider : s_providersList) (*provider.*operation)(args...);
    }
    template <class Operation, class... Args>
    void Send(Operation operation, const Args&... args) {
        if (s_enabled) Each(operation, args...);
    }

    void GameSettingsReceived();
    static void SetPeltaMandatoryEvents(PeltaProvider& peltaProvider, bool recordEvents);

    std::vector<std::unique_ptr<Provider>> s_providersList;
    bool s_enabled = true;
    engine::Subscription m_settingsSubscription;
};

} // namespace VXAnalytics
