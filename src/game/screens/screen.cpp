/*
 * Sends both default dismissals to the same pop, which spares the last screen.
 */
#include "game/screens/screen.h"

#include "game/screens/game_screen_manager.h"

namespace UI {

void Screen::OnBackPressed() {
    GameScreenManager::PopScreen();
}

void Screen::OnBlackClicked() {
    GameScreenManager::PopScreen();
}

} // namespace UI
