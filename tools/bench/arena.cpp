/*
 * Runs the game without a display at a fixed frame length. The constructor starts the app in a
 * temporary folder, steps it until a screen is there, switches that screen off and clears the
 * pawns. After that the order is SpawnArmies, StartBattle, then Step until the round-over event
 * sets the result or patience runs out. Time is counted in frames, so a slow machine does not
 * change how long a fight lasts.
 */
#include "bench/arena.h"

#include "battle/agents/flock_agent_pawn.h"
#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "battle/weapons/weapon_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_unit_manager.h"
#include "game/screens/screen_manager.h"
#include "game/upgrades/project_upgrade_manager.h"

namespace bench {
namespace {

constexpr int LOW_END_MEMORY_MB = 2048;
constexpr int STANDARD_MEMORY_MB = 8192;
constexpr int START_UP_SECONDS = 20;
/// Sword and shield, or thereabouts: the middle of the game.
constexpr int WEAPON_LEVEL = 3;

app::Settings AppSettings(const FightSettings& fight, const platform::Path& directory) {
    const int memory = fight.m_lowEnd ? LOW_END_MEMORY_MB : STANDARD_MEMORY_MB;
    return {{.m_dataDirectory = directory / "data",
             .m_config = {.m_deviceId = "bench", .m_language = "en", .m_region = "US", .m_memoryMb = memory},
             .m_seed = fight.m_seed,
             .m_clock = platform::Clock(platform::Clock::MachineEpochMillis())}};
}

TeamsManager::Composition Army(int soldiers, const FightSettings& fight) {
    // One set of weapons serves all three unit types, on both sides.
    const auto weapons = WeaponManager::Instance()->GetWeaponOfLevel(WEAPON_LEVEL);
    TeamsManager::Composition army;
    for (const auto& [type, count] : {std::pair(TeamsManager::SOLDIER_CLIENT_ID, soldiers),
                                      std::pair(TeamsManager::CAVALRY_CLIENT_ID, fight.m_cavalry),
                                      std::pair(TeamsManager::ARCHER_CLIENT_ID, fight.m_archers)}) {
        army.insert(army.end(), count, {type, LevelUnitManager::Instance()->GetUnitTemplate(type), weapons});
    }
    return army;
}

} // namespace

// m_directory is declared before m_app, so the folder exists when the app is built and outlives
// it.
Arena::Arena(const FightSettings& settings) : m_settings(settings), m_app(AppSettings(settings, m_directory.Path())) {
    m_app.Start();
    GameplayEvents::RoundOver.Subscribe(*this, [this](bool won) { m_won = won; });
    const auto screen = [] {
        const auto* screens = UI::ScreenManager::Existing();
        return screens ? screens->GetCurrentScreen() : nullptr;
    };
    while (!screen()) {
        // These are simulated seconds: at 60 frames a second the wait gives up after 1201 frames,
        // however long they took.
        if (Seconds() > START_UP_SECONDS) throw std::logic_error("the game did not reach its first screen");
        Step();
    }
    screen()->Owner().SetActive(false);
    TeamsManager::Instance()->GetRefernceToLastChunkPawns();
    TeamsManager::Instance()->DeleteLastChunkPawns();
    Step();
}

void Arena::SpawnArmies() {
    // However many frames the start took, the fight is the seed's.
    platform::Rng() = platform::Random(m_settings.m_seed);
    const auto ours = Army(m_settings.m_army, m_settings), theirs = Army(m_settings.m_enemies, m_settings);
    // The agents choose their mesh detail by the size of the fight, which they take from the save and the stage; a
    // stage past its ceiling would only add a warning, since any fight that large has the simple meshes.
    const int others = static_cast<int>(ours.size() + theirs.size()) - ProjectUpgradeManager::GetArmyNumber();
    // Armies of 5 and 5 with 2 archers a side make 14; if the save's army number is 3, the stage
    // gets 11.
    LevelManager::Instance()->GetChunkData(0)->AssignUnits(
        ChunkData::Units(std::clamp(others, 0, ChunkData::MAX_ENEMIES)));

    TeamsManager& teams = *TeamsManager::Instance();
    teams.SpawnTeam(TeamsManager::FRIENDLY_TEAM_ID, ours,
                    teams.GetFormationFromClientID(TeamsManager::ARROW_FORMATION));
    teams.SpawnEnemies(theirs);
    // Runs after both teams are spawned, since it reaches only the pawns alive now.
    for (const auto& pawn : teams.GetAllAlivePawns()) {
        pawn->SetHealth(HEALTH);
        pawn->SetDamagePower(POWER);
    }
}

void Arena::StartBattle() {
    // Start-up and settling frames are dropped here, or they would count towards the fight's
    // length and its patience.
    m_frames = 0;
    GameplayEvents::SendBattleStart();
}

void Arena::Step(const engine::Action& draw) {
    const double seconds = 1.0 / m_settings.m_fps;
    ++m_frames;
    // The app's clock moves by the same amount as the frame, before the frame runs.
    m_app.m_platform.m_clock.Shift(seconds);
    m_app.Frame(seconds, {}, draw);
}

void Arena::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames at 60 a second and 8 at 15.
    for (int64_t frames = std::llround(seconds * m_settings.m_fps); frames > 0; --frames) Step();
}

} // namespace bench
