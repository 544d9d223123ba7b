/*
 * Turns game events into calls on a list of analytics providers. `Initialize` rebuilds the list,
 * starts a session and applies the sampling settings, which are read again at the next settings
 * update. `SendEvent` replaces some characters in text values, builds a table and goes through
 * `LogEvent`; the methods below it hand a `Provider` method and its arguments to a common
 * dispatcher. The Pelta provider also has a recording switch that is kept in the preferences.
 */
#include "services/analytics/analytics_handler.h"

#include <algorithm>

#include "core/facade/keystone.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/analytics/pelta_provider.h"
#include "services/analytics/sdk_providers.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

namespace VXAnalytics {
namespace {

// Null both before the settings have come and when they have no sampling part, so callers test one
// pointer.
std::shared_ptr<VXGameSettings::AnalyticsSamplingSettings> Sampling() {
    const auto settings = VXCore::Keystone::Instance().GameSettings().GetGameSettings();
    return settings ? settings->analitycsSamplingSettings : nullptr;
}

json::Value ToJson(const ParamValue& value) {
    return std::visit(
        []<class T>(const T& typed) -> json::Value {
            // An unset value becomes a JSON null; the other types convert by themselves.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return typed;
            }
        },
        value);
}

} // namespace

void AnalyticsHandler::Initialize(const std::string& userId) {
    // The old session is flushed while its providers are still listed. Clearing the list then
    // keeps a second call from registering them twice, which would double the events.
    FlushSession();
    s_providersList.clear();
    RegisterProvider(std::make_unique<PeltaProvider>());
    RegisterProvider(std::make_unique<AttributionProvider>());
    RegisterProvider(std::make_unique<GameMetricsProvider>());
    RegisterProvider(std::make_unique<SocialProvider>());
    SetUserId(userId);
    StartSession();
    // After the registration, since the lists are set on the providers present at that moment.
    SetSampling();
    m_settingsSubscription =
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Listen([this] { GameSettingsReceived(); });
    // A missing preference counts as 1, so recording is on until it has been turned off.
    SetPlayerRecordPeltaAnalytics(platform::Prefs().GetInt(PREF_RECORDANALYTICS, 1) != 0);
}

// The lists follow the first update only.
void AnalyticsHandler::GameSettingsReceived() {
    m_settingsSubscription.reset();
    SetSampling();
}

void AnalyticsHandler::SetSampling() {
    const auto sampling = Sampling();
    // Cleared before the settings are tested: without settings the providers end up with no lists,
    // not with old ones.
    Each(&Provider::ClearLists);
    if (!sampling) return;
    for (const auto& list : sampling->samplingLists) {
        for (const auto& provider : s_providersList) {
            if (list.events.empty() || !DoesListContainsProvider(list.providers, provider->GetName())) continue;
            list.isWhiteList ? provider->SetWhiteList(list.events) : provider->SetBlackList(list.events);
        }
    }
}

bool AnalyticsHandler::DoesListContainsProvider(const std::vector<std::string>& providers,
                                                const std::string& provider) {
    // The names must match exactly, upper and lower case included.
    return std::ranges::count(providers, provider) > 0;
}

void AnalyticsHandler::SetPlayerRecordPeltaAnalytics(bool recordAnalitycs) {
    for (const auto& provider : s_providersList) {
        if (auto* pelta = dynamic_cast<PeltaProvider*>(provider.get()))
            SetPeltaMandatoryEvents(*pelta, recordAnalitycs);
    }
}

void AnalyticsHandler::SetPeltaMandatoryEvents(PeltaProvider& peltaProvider, bool recordEvents) {
    peltaProvider.SetRecordAnalytics(recordEvents);
    platform::Prefs().SetInt(PREF_RECORDANALYTICS, recordEvents);
    // With recording on, the mandatory list stays as it is.
    if (recordEvents) return;
    if (const auto sampling = Sampling()) peltaProvider.SetMandatoryList(sampling->peltaMandatoryEvents);
}

ParamValue AnalyticsHandler::Filter(ParamValue param) {
    // Values that are not text pass unchanged; "level-1/boss fight" becomes "level_1_boss_fight".
    if (auto* text = std::get_if<std::string>(&param)) {
        std::ranges::replace_if(
            *text, [](char c) { return c == '/' || c == '-' || c == ' '; }, '_');
    }
    return param;
}

void AnalyticsHandler::SendEvent(const std::string& eventName, const std::string& paramName, ParamValue paramVal) {
    SendEvent(eventName, std::vector<Param>{{paramName, std::move(paramVal)}});
}

void AnalyticsHandler::SendEvent(const std::string& eventName, const std::vector<Param>& moreParams) {
    json::Table table;
    for (const auto& [name, value] : moreParams) {
        if (table.Contains(name)) {
            // One repeated name drops the whole event: `level` given as 1 and then as 2 sends
            // nothing, and neither value wins.
            return platform::LogWarning("Analytic event {} with Param array contained errors. \"{}\" is given twice",
                                        eventName, name);
        }
        table.Set(name, ToJson(Filter(value)));
    }
    LogEvent(eventName, std::move(table));
}

void AnalyticsHandler::LogEvent(const std::string& eventName, const Parameters& parameters) {
    Send(&Provider::LogEvent, eventName, parameters);
}

void AnalyticsHandler::LogErrorEvent(const std::string& eventName, const std::string& description) {
    Send(&Provider::LogErrorEvent, eventName, description);
}

void AnalyticsHandler::StartTimeEvent(const std::string& eventName, const Parameters& parameters) {
    Send(&Provider::StartTimedEvent, eventName, parameters);
}

void AnalyticsHandler::StopTimedEvent(const std::string& eventName, const Parameters& /*parameters*/) {
    Each(&Provider::StopTimedEvent, eventName);
}

void AnalyticsHandler::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                            ProgressState progressState, int score) {
    Send(&Provider::SendProgressionEvent, levelNumber, stageNumber, progressPhase, progressState, score);
}

void AnalyticsHandler::SendProductPurchased(const PurchaseReport& purchase) {
    // A standard exception from a provider must not reach the purchase flow, so it ends here as a
    // warning.
    try {
        Send(&Provider::ProductPurchased, purchase);
    } catch (const std::exception& error) {
        platform::LogWarning("SendProductPurchased for product {} contained errors. {}", purchase.m_storeId,
                             error.what());
    }
}

} // namespace VXAnalytics
