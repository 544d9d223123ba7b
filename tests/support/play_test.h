#pragma once

#include "core/facade/vexlin.h"
#include "drive/autoplay.h"
#include "game/screens/level_complete_screen.h"
#include "settings/game_settings.h"
#include "support/game_test.h"

/// The whole game, for tests that begin on the start screen.
class PlayTest : public GameTest {
protected:
    /// Starts the game, or kills and restarts it, and dismisses whatever stands before the start screen.
    void StartAtHome();
    void ReturnHome() { drive::Autoplay(*m_game, 0, false); }
    /// Raises an upgrade free of charge.
    void Grant(const std::string& upgrade, int levels);
    /// From the start screen to the results screen, ready to be collected.
    void Fight();
    /// The results screen of a fight that ends now, with its reward kept as the end of a round keeps it.
    static void ShowFightOver(LevelCompleteScreen::LevelCompleteStatus status);
    /// Presses where the control is, `times` times in quick succession.
    void Hammer(const std::string& control, int times = 3);

    /// The parameters of each analytics event of that name since the last look, as "name=value name=value".
    static std::vector<std::string> Events(const std::string& name);
    static int64_t Coins() { return drive::GetStanding().m_coins; }
    /// The audio mutes while an ad shows.
    static bool IsMuted();
    /// The settings in force, which a test may change.
    static VXGameSettings::GameSettings& Settings() { return *Vexlin::GetGameSettings(); }
};
