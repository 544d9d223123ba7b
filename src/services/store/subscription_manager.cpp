/*
 * Shows the subscription pop-up after enough boots, after enough games or on request. Every way in
 * passes CanShowPopupCommon first, and the code behind it uses the delegate and the settings
 * without further null checks. How often each automatic pop-up has shown is saved and selects the
 * first or the repeat threshold.
 */
#include "services/store/subscription_manager.h"

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/stats/use_stats_manager.h"
#include "services/store/store_pop_ups.h"
#include "settings/game_settings.h"

namespace VXMarket {
namespace {

using Keys = VXCore::BucketSubscription;
using VXCore::Keystone;

std::shared_ptr<VXGameSettings::SubscriptionSettings> Settings() {
    const auto settings = Vexlin::GetGameSettings();
    return settings ? settings->subscriptionSettings : nullptr;
}

const VXCore::UseStatsManager& Stats() {
    return *Keystone::Instance().Core().GetUseStats();
}

// The counter must go up after each automatic showing, as a value above 0 switches that pop-up
// from its first threshold to its loop threshold.
void CountShowing(const char* counter, std::string location) {
    using namespace VXAnalytics;
    Vexlin::IncrementAndSetInt(counter);
    Keystone::Instance().Analytics().SendEvent(Events::SUBSCRIPTION_POPUP_SHOWN, Params::LOCATION, std::move(location));
}

} // namespace

bool SubscriptionManager::GetSubscriptionsEnabled() const {
    const auto settings = Settings();
    return m_delegate && m_delegate->GetSubscriptionsClientSwitchEnabled() && settings &&
           VXGameSettings::MarketExtension::GetSubscriptionEnabled(*settings);
}

bool SubscriptionManager::CanShowPopupCommon() const {
    // GetSubscriptionsEnabled has to stay first: it proves that m_delegate is not null.
    return GetSubscriptionsEnabled() && m_delegate->GetSubscriptionFullScreenTemplate() && !Vexlin::GetSubscribed();
}

void SubscriptionManager::Show() const {
    VXCore::PopUpBase::ShowPopup<SubscriptionFullScreenPopUp>(m_delegate->GetSubscriptionFullScreenTemplate());
}

bool SubscriptionManager::TryShowBootPopUp() const {
    if (!CanShowPopupCommon()) return false;
    const int boots = Stats().GetNumberOfBoots();
    const int64_t sinceShown = int64_t{boots} - Vexlin::GetInt(Keys::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, 0);
    const bool first = Vexlin::GetInt(Keys::BOOT_POPUP_TIMES_SHOWN, 0) <= 0;
    // The first showing compares all boots, later ones the boots since the last. With
    // firstShowAfterXBoots 3 and loopShowAfterXBoots 5, it shows at boot 3 and again at boot 8.
    if (first ? boots < Settings()->firstShowAfterXBoots : sinceShown < Settings()->loopShowAfterXBoots) return false;

    Show();
    Vexlin::SetInt(Keys::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, boots);
    CountShowing(Keys::BOOT_POPUP_TIMES_SHOWN, "boot");
    return true;
}

bool SubscriptionManager::TryShowGamesPlayedPopUp() {
    if (!CanShowPopupCommon()) return false;
    const bool first = Vexlin::GetInt(Keys::GAME_POPUP_TIMES_SHOWN, 0) <= 0;
    const int needed = first ? Settings()->firstShowAfterXGames : Settings()->loopShowAfterXGames;
    // Both numbers belong to this run, so plays from earlier runs do not count. Last shown at 6
    // plays with 4 needed, it shows again at 10.
    if (Stats().GetNumberOfPlaysThisBoot() - m_gamesPopupLastShowGamePlayed < needed) return false;

    ShowUserRequestedSubscriptionFullScreenPopUp();
    CountShowing(Keys::GAME_POPUP_TIMES_SHOWN, "after_x");
    return true;
}

bool SubscriptionManager::ShowUserRequestedSubscriptionFullScreenPopUp() {
    if (!CanShowPopupCommon()) return false;
    // A showing on request also restarts the wait for the one after games, but leaves the saved
    // counter alone.
    m_gamesPopupLastShowGamePlayed = Stats().GetNumberOfPlaysThisBoot();
    Show();
    return true;
}

std::string SubscriptionManager::GetSubscriptionInventoryItemClientID() {
    const auto settings = Settings();
    return settings ? settings->subscriptionInventoryItemClientID : "";
}

} // namespace VXMarket
