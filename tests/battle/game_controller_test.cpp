/*
 * Drives the game controller in two settings: an empty test scene for the frame rate, slow motion
 * and restart, and the full game for adding a soldier and launching a fight. Input goes through
 * the world as pointer events, while the rest is called on the controller directly.
 */
#include "battle/game_controller.h"

#include "battle/agents/flock_manager.h"
#include "battle/teams/teams_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace {

using TestScene = EngineTest;
using TestSceneInTheGame = PlayTest;
using Input = platform::InputEvent::Type;

TEST_F(TestScene, RunsAtSixtyFramesSlowsWhileHeldAndRestarts) {
    // Restart() loads the scene of this name, so it must be in the catalogue.
    m_world->m_scenes.m_catalogue.Add("testScene", [](engine::Object&) {});
    // Set to something other than 60, so that the 60 below can only come from the controller.
    m_world->m_screen.m_targetFrameRate = 30;
    GameController& controller = *GameController::Instance();
    Send({Input::POINTER_DOWN, {10, 10}});
    Frames(3);
    EXPECT_EQ(m_world->m_screen.m_targetFrameRate, 60);
    EXPECT_FLOAT_EQ(engine::Time().m_scale, 0.2f);

    controller.Restart();
    Send({Input::POINTER_UP, {10, 10}});
    EXPECT_EQ(engine::Time().m_scale, 1);
    EXPECT_EQ(m_world->m_scenes.ActiveName(), "testScene");
}

TEST_F(TestSceneInTheGame, AddsASoldierThatTheArmyLacksAndStartsAFightThatEnds) {
    StartAtHome();
    GameController& controller = *GameController::Instance();
    controller.m_teamsManager = TeamsManager::Instance();
    const auto army = [] { return FlockManager::Instance()->GetPawnsInTeam(TeamsManager::FRIENDLY_TEAM_ID).size(); };
    TeamsManager::Instance()->AddUnitToFriendlyArmy(TeamsManager::ARCHER_CLIENT_ID);
    m_game->Wait(1);
    // Counted once the archer has joined, so the later difference is the added soldier alone.
    const size_t before = army();
    auto rules = *Settings().upgrades->armyUpgradeSettings;
    // One more in the starting value leaves the army one soldier short. The first AddSoldier()
    // fills that place and the second finds none, which gives before + 1.
    ++rules.value->initialValue;
    UpgradeManager::Instance()->UpdateUpgrade(UpgradeNames::ARMY_SIZE, rules);
    controller.AddSoldier();
    // The army is complete now, and the next record is the archer's.
    controller.AddSoldier();
    m_game->Wait(1);
    EXPECT_EQ(army(), before + 1);

    controller.LaunchAttach();
    m_game->Until("LevelCompleteScreen");
}

} // namespace
