/*
 * Builds the pop-ups of the core UI and the canvas that they appear on. `BuildCoreUI` creates the
 * canvas and gives the hook the builders for the info and connection pop-ups, while the settings
 * pop-up is registered as a template of the world. Each builder adds the pop-up's component to the
 * root first, then lays out a framed panel and connects its controls to that component.
 */
#include "content/ui/core_pop_ups.h"

#include "content/ui/widgets.h"
#include "core/ui/core_ui.h"
#include "core/ui/pop_up_force_connection.h"
#include "core/ui/pop_up_info.h"
#include "core/ui/settings/pop_up_settings.h"
#include "core/ui/settings/settings_controls.h"
#include "core/ui/vexlin_canvas.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using VXUserInterface::PopUpSettings;

/// Above the screens.
constexpr int POP_UP_SORT_ORDER = 10;

void BuildInfoPopUp(Object& root) {
    root.m_name = "PopUpInfo";
    auto& popUp = root.Add<VXCore::PopUpInfo>();
    Object& panel = Frame(root, "PopupNoConnection.Title").m_panel;
    Emblem(panel, icon::INFO, {Vec2(220)}, palette::TEAL);
    // Starts with the text for a missing connection. The component keeps the paragraph, so code
    // can put another message in it.
    popUp.m_bodyText = Paragraph(panel, "PopupNoConnection.Body", {{PANEL_CONTENT_WIDTH, 200}});
    PrimaryButton(panel, "CloseButton", "Generic.Ok", {{480, 160}})
        .OnPress(popUp, &VXCore::PopUpInfo::OnClosedPopUpPressed);
}

// Has no button, so the player cannot dismiss it from here; closing it is left to the component.
void BuildForceConnectionPopUp(Object& root) {
    root.m_name = "PopUpForceConnection";
    root.Add<VXCore::PopUpForceConnection>();
    Object& panel = Frame(root, "PopupForceConnection.Title").m_panel;
    Emblem(panel, icon::WIFI_OFF, {Vec2(220)}, palette::ORANGE);
    Paragraph(panel, "PopupForceConnection.Body", {{PANEL_CONTENT_WIDTH, 200}});
    Spinner(panel, {Vec2(110)});
}

// Lays out one setting: icon and label from the left edge, toggle from the right. The toggle is a
// direct child of the row, which the settings pop-up relies on to find the row again.
ToggleWidget OptionRow(Object& panel, char32_t glyph, const std::string& key, std::string toggleName) {
    Object& row = Node(panel, "Option", {{PANEL_CONTENT_WIDTH, 160}});
    Fill(row, palette::WELL, 44);
    Icon(row, glyph, {Vec2(84), {84, 0}, anchor::LEFT}, palette::PURPLE);
    Label(row, key, {{370, 100}, {340, 0}, anchor::LEFT}, 60).m_align = engine::ui::Text::Align::LEFT;
    return Toggle(row, std::move(toggleName), {-130, 0}, anchor::RIGHT);
}

void BuildSettingsPopUp(Object& root) {
    auto& popUp = root.Add<PopUpSettings>();
    const PopUpFrame frame = Frame(root, "SettingsScreen.Title");
    Object& panel = frame.m_panel;
    frame.AddCloseButton().OnPress(popUp, &PopUpSettings::OnClosePressed);

    const ToggleWidget sound = OptionRow(panel, icon::SOUND, "SettingsScreen.Sound", "SoundToggle");
    sound.m_button.OnPress(popUp, &PopUpSettings::OnSoundTogglePressed);
    // The button reports the press, but the animator shows the state, so the pop-up needs the
    // animator to move the switch.
    popUp.m_soundToggle = sound.m_animator;

    const ToggleWidget haptics = OptionRow(panel, icon::VIBRATION, "SettingsScreen.Haptics", "HapticsToggle");
    haptics.m_button.OnPress(popUp, &PopUpSettings::OnHapticTogglePressed);
    popUp.m_hapticToggle = haptics.m_animator;
    // The button sits on the root of the toggle, so its parent is the whole row. Hiding this group
    // takes the icon and label away with the switch. Another node between the two would break
    // that.
    popUp.m_hapticToggleGroup = haptics.m_button.Owner().Parent();

    const Box wide{{PANEL_CONTENT_WIDTH, 150}};
    // The pop-up keeps the root of the button, which holds its base, face and label, so the whole
    // button can be switched on or off together.
    popUp.m_feedbackButton =
        PillButton(panel, "FeedbackButton", "SettingsScreen.Feedback", wide, palette::TEAL, icon::MAIL)
            .OnPress(popUp, &PopUpSettings::OnEmailPressed)
            .m_root;
    popUp.m_restorePurchasesButton =
        PillButton(panel, "RestoreButton", "SettingsScreen.RestorePurchases", wide, palette::PURPLE, icon::REFRESH)
            .OnPress(popUp, &PopUpSettings::OnRestorePurchases)
            .m_root;

    const ButtonWidget publish =
        PillButton(panel, "PublishButton", "SettingsScreen.Publisher", wide, palette::PURPLE, icon::OPEN_LINK);
    // This handler belongs to a component on the button itself and not to the pop-up, which keeps
    // no reference to the button.
    publish.OnPress(publish.m_root.Add<VXUserInterface::PublishButton>(),
                    &VXUserInterface::PublishButton::OnPublishPressed);

    popUp.m_privacyPolicyButton = LinkButton(panel, "PrivacyButton", "SettingsScreen.PrivacyPolicy")
                                      .OnPress(popUp, &PopUpSettings::OnPrivacyPolicyPressed)
                                      .m_root;
    // Relies on `Frame` having given the panel a layout group, as the pointer is used without a
    // check.
    panel.Get<engine::ui::LayoutGroup>()->m_paddingBottom = 20;
}

} // namespace

void BuildCoreUI(VXCore::CoreUIInterface& hook) {
    Object& object = hook.Owner().AddChild("PopUpCanvas");
    // The hook's canvas has to be set before the lines below, which read it back to set the order
    // and to share it with `VexlinCanvas`.
    hook.m_canvas = object.Add<engine::ui::Canvas>();
    hook.m_canvas->m_sortOrder = POP_UP_SORT_ORDER;
    object.Add<VXCore::VexlinCanvas>().m_canvas = hook.m_canvas;
    object.Add<VXUserInterface::AudioAutoButton>();
    // These hand over the functions themselves, so neither pop-up is built at this point.
    hook.m_infoPopUp = BuildInfoPopUp;
    hook.m_forceConnectionPopUp = BuildForceConnectionPopUp;
}

void RegisterSettingsPopUp(engine::World& world) {
    // The key is the pop-up's own `PATH`, so whoever opens it by that constant gets this layout.
    world.m_templates.Add(PopUpSettings::PATH, BuildSettingsPopUp);
}

} // namespace content
