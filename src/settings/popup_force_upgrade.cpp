/*
 * Reports the pop-up to analytics, with the app's version, when it is created, and opens the store
 * link when the player presses upgrade.
 */
#include "settings/popup_force_upgrade.h"

#include "core/events/analytics_names.h"
#include "core/facade/keystone.h"
#include "core/utils/application.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

namespace VXServer {

void PopupForceUpgrade::OnCreate() {
    VXCore::Keystone::Instance().Analytics().SendEvent(VXAnalytics::Events::FORCE_UPGRADE_SHOWN,
                                                       VXAnalytics::Params::GAME_EDITION_VERSION,
                                                       VXCore::Application::GetApplicationVersion());
}

void PopupForceUpgrade::OnUpgradePressed() {
    const auto settings = VXCore::Keystone::Instance().GameSettings().GetGameSettings();
    // The link is looked up at the press, so it is the current one. Without a links section
    // nothing opens.
    if (settings && settings->links) platform::Get().m_urls.Open(settings->links->appstoreAndroidURL);
}

} // namespace VXServer
