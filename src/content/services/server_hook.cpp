/*
 * Supplies the server hook with a builder for the force-upgrade pop-up and with the list of A/B
 * tests.
 */
#include "content/services/server_hook.h"

#include "backend/player/server_interface.h"
#include "content/ui/widgets.h"
#include "settings/popup_force_upgrade.h"

namespace content {
namespace {

void BuildForceUpgradePopUp(engine::Object& root) {
    root.m_name = "PopupForceUpgrade";
    auto& popUp = root.Add<VXServer::PopupForceUpgrade>();
    // No close button is added to this frame, so the upgrade button is the only control built
    // here.
    engine::Object& panel = Frame(root, "PopupForceUpgrade.Title").m_panel;
    Emblem(panel, icon::UPDATE, {engine::Vec2(220)}, palette::TEAL);
    Paragraph(panel, "PopupForceUpgrade.Body", {{PANEL_CONTENT_WIDTH, 200}});
    PrimaryButton(panel, "UpgradeButton", "PopupForceUpgrade.Upgrade")
        .OnPress(popUp, &VXServer::PopupForceUpgrade::OnUpgradePressed);
}

} // namespace

void BuildServerHook(VXServer::ServerInterface& hook) {
    // Stores the function without calling it; the pop-up is built when the hook's owner runs it on
    // a root.
    hook.m_forceUpgradePopUp = BuildForceUpgradePopUp;
    // Both groups play the same game, which shows how far two groups differ by chance alone.
    hook.m_clientAB.m_clientABTests = {{.m_trevantID = "baseline", .m_groups = {{"baseline_a", 1}, {"baseline_b", 1}}}};
}

} // namespace content
