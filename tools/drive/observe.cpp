/*
 * Reads the state of the running game from the engine's world and the game's managers, without
 * changing it through input. Screens and pop-ups are found by component type and named by class,
 * while controls are found by button name and checked for whatever would stop a press.
 */
#include "drive/observe.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "battle/teams/teams_manager.h"
#include "core/ui/pop_up_base.h"
#include "engine/ui/ui_system.h"
#include "game/progress/game_progress_manager.h"
#include "game/progress/simple_bank.h"
#include "game/screens/screen.h"
#include "game/widgets/upgrade_button.h"

namespace drive {
namespace {

engine::ui::UiSystem& Ui() {
    return engine::World::Get().Use<engine::ui::UiSystem>();
}

/// The class of each active T, without its namespace.
template <class T>
std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (const T* component : engine::World::Get().Root().GetAllInChildren<T>()) {
        // typeid gives the class of the object itself, not of T. __cxa_demangle allocates its
        // result with malloc, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(*component).name(), nullptr, nullptr, nullptr), &std::free);
        const std::string name = demangled.get();
        // "VXCore::PopUpBase" becomes "PopUpBase". Without a colon rfind gives npos, and npos + 1
        // wraps to 0, which keeps the whole name.
        names.push_back(name.substr(name.rfind(':') + 1));
    }
    return names;
}

} // namespace

std::string ScreenName() {
    const auto screens = ClassNames<UI::Screen>();
    return screens.empty() ? std::string() : screens.back();
}

std::vector<std::string> PopUpNames() {
    return ClassNames<VXCore::PopUpBase>();
}

bool IsShowing(const std::string& name) {
    return ScreenName() == name || std::ranges::count(PopUpNames(), name) > 0;
}

std::vector<std::string> VisibleTexts() {
    return Ui().VisibleTexts();
}

Standing GetStanding() {
    const TeamsManager* teams = TeamsManager::Existing();
    // Both counts are 0 while there is no TeamsManager.
    const auto living = [teams](int team) { return teams ? teams->TeamLivingCount(team) : 0; };
    return {GameProgressManager::CurrentLevel(),
            GameProgressManager::CurrentStage(),
            SimpleBank::Instance()->Money(),
            {living(TeamsManager::FRIENDLY_TEAM_ID), living(TeamsManager::ENEMY_TEAM_ID)}};
}

bool OffersVideo(const std::string& button) {
    return std::ranges::any_of(engine::World::Get().Root().GetAllInChildren<UpgradeButton>(), [&](const auto* upgrade) {
        return upgrade->m_button->Owner().m_name == button && upgrade->OffersVideo();
    });
}

Control FindControl(const std::string& name) {
    const auto buttons = Ui().VisibleButtons();
    // Searched from the back so that, of several buttons with one name, the last listed is found.
    const auto button = std::ranges::find(buttons.rbegin(), buttons.rend(), name, &engine::ui::VisibleButton::m_name);
    if (button == buttons.rend()) return {.m_obstacle = "hidden"};

    const engine::Vec2 centre = button->m_centre;
    // A centre that clamping would move lies outside the screen. The checks run in order and the
    // first that applies gives the reason, so a disabled button off the screen is "off the
    // screen".
    if (centre != glm::clamp(centre, engine::Vec2(0), engine::Vec2(engine::World::Get().m_screen.m_size))) {
        return {centre, "off the screen"};
    }
    if (!button->m_enabled) return {centre, "disabled"};
    if (engine::World::Get().IsPaused()) return {centre, "out of reach while the app is paused"};
    const engine::Object* hit = Ui().HitTest(centre);
    // The press would reach whatever the hit test finds at the centre, so anything but this very
    // object counts as covering it, even if just the centre is hidden.
    if (button->m_object != hit) return {centre, "covered by " + (hit ? hit->m_name : "nothing that takes a press")};
    return {centre};
}

bool CanPress(const std::string& name) {
    return FindControl(name).m_obstacle.empty();
}

} // namespace drive
