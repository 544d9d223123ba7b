#pragma once

#include "game/screens/game_screen_manager.h"

// Screens that have an id but no place in the game's flow.

class GameOverScreen : public UI::Screen {
public:
    void ResetGame() { GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN); }
};

class LevelSelectScreen : public UI::Screen {};
