/*
 * Turns the game's own screen ids into template paths and passes them to the scene's
 * UI::ScreenManager, which keeps the stack. Without a screen manager, a push or replacement gives
 * null and a pop does nothing.
 */
#include "game/screens/game_screen_manager.h"

#include <array>

#include "game/screens/screen_manager.h"

std::string_view GameScreenManager::GetScreenName(ScreenID id) {
    // Indexed by the id's numeric value, so the order must follow ScreenID: START_SCREEN is 1 and
    // takes the second entry.
    static constexpr std::array SCREEN_NAMES{"NONE",
                                             "Prefabs/Screens/StartScreen",
                                             "Prefabs/Screens/GameScreen",
                                             "Prefabs/Screens/LevelCompleteScreen",
                                             "Prefabs/Screens/GameOverScreenn",
                                             "Prefabs/Screens/LevelSelectScreen"};
    // An id beyond the table throws std::out_of_range.
    return SCREEN_NAMES.at(static_cast<size_t>(id));
}

UI::Screen* GameScreenManager::PushScreen(ScreenID id, bool pushBehind) {
    auto* screens = UI::ScreenManager::Instance();
    return screens ? screens->PushScreen(GetScreenName(id), pushBehind) : nullptr;
}

UI::Screen* GameScreenManager::ReplaceScreen(ScreenID id, bool pushBehind) {
    auto* screens = UI::ScreenManager::Instance();
    return screens ? screens->ReplaceScreen(GetScreenName(id), pushBehind) : nullptr;
}

void GameScreenManager::PopScreen() {
    if (auto* screens = UI::ScreenManager::Instance()) screens->PopScreen();
}
