#pragma once

#include <string_view>

#include "game/screens/screen.h"

/// The screen stack, by the game's own screen ids.
class GameScreenManager {
public:
    enum class ScreenID { NONE, START_SCREEN, GAMEPLAY_SCREEN, LEVEL_COMPLETE, GAME_OVER, LEVEL_SELECT };

    /// The path of the screen's template.
    static std::string_view GetScreenName(ScreenID id);
    static UI::Screen* PushScreen(ScreenID id, bool pushBehind = false);
    static UI::Screen* ReplaceScreen(ScreenID id, bool pushBehind = false);
    static void PopScreen();
};
