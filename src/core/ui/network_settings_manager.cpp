/*
 * Decides whether play may start, refusing only when the device is offline, there is a pop-up to
 * show and the game's connection rule is met.
 */
#include "core/ui/network_settings_manager.h"

#include "core/events/analytics_names.h"
#include "core/facade/keystone.h"
#include "core/stats/use_stats_manager.h"
#include "core/ui/pop_up_force_connection.h"
#include "platform/platform.h"

namespace VXCore {
namespace {

bool IsConnectionForced() {
    const auto rule = Keystone::Instance().GameSettings().GetConnectionRule();
    const UseStatsManager* stats = Keystone::Instance().Core().GetUseStats();
    // All three minimums must be reached. Under a rule of 3 plays, 2 boots and 2 sessions, 10
    // plays on the first boot do not force a connection.
    return rule && stats && stats->GetTotalNumberOfPlays() >= rule->m_plays &&
           stats->GetNumberOfBoots() >= rule->m_boots && stats->GetNumberOfSessions() >= rule->m_sessions;
}

} // namespace

bool NetworkSettings::IsAirplaneMode() const {
    return !platform::Get().m_http.IsOnline();
}

bool NetworkSettingsManager::CheckCanPlay(engine::Action closeCallback) {
    // Whenever this returns true, closeCallback is not called.
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp()) return true;
    if (!IsConnectionForced()) return true;
    Keystone::Instance().Analytics().SendEvent(VXAnalytics::Events::NO_INTERNET_CONNECTION);
    PopUpBase::ShowPopup<PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}

} // namespace VXCore
