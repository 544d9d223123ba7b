// The half of LevelManager that takes one level down and puts the next one up.

#include <algorithm>

#include "battle/castle/castle.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/arrow.h"
#include "core/facade/vexlin.h"
#include "game/kit/scenario/scenario_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/server_level_data.h"
#include "game/progress/economy_math.h"
#include "game/progress/game_progress_manager.h"
#include "game/save/game_buckets.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

using VXGameplay::ScenarioManager;

// {0} is the theme's id and {1} the kind of prefab, so a theme "X" keeps its castles under
// Prefabs/Themes/X/Castle/.
constexpr const char* RESOURCES_THEME_PATH = "Prefabs/Themes/{0}/{1}/";
constexpr const char* CASTLE_TYPE = "Castle";
/// As many as the back end lists; it ends the search when no level has a chunk.
constexpr int MOST_LEVELS = 1000;

/// Thrown riders, horses and arrows have no parent among the level's scenes, so unloading those would miss them.
void ClearBattlefield() {
    TeamsManager::Instance()->GetRefernceToLastChunkPawns();
    TeamsManager::Instance()->DeleteLastChunkPawns();
    for (Arrow* arrow : engine::World::Get().Root().GetAllInChildren<Arrow>(true)) arrow->Owner().Destroy();
}

// A theme without a start or end scene gives an empty name, which is still passed on to
// SpawnChunk.
std::string FirstOf(const std::vector<std::string>& names) {
    return names.empty() ? std::string() : names.front();
}

/// Every request starts from the origin, so a level's chunks must all be asked for in one frame.
void SpawnChunk(int levelIndex, const std::string& scene, engine::Action loaded = {}) {
    ScenarioManager::Instance()->GenerateSceneByName(levelIndex, scene, std::move(loaded), true, false);
}

} // namespace

// Chooses the level and makes it active at once, but the stage check, the building and the
// caller's callback wait until the last level has been taken down.
void LevelManager::GenerateNextLevel(int levelToLoad, engine::Action callback) {
    const int wanted = levelToLoad == CURRENT_LEVEL ? GameProgressManager::CurrentLevel() : levelToLoad;
    const std::optional<int> index = FirstPlayableLevel(wanted);
    if (!index) return platform::LogWarning("there is no level to play");
    if (*index != wanted) {
        platform::LogWarning("level {} has no chunks; skipping to level {}", wanted, *index);
        // Progress moves only when the player's own level was the empty one; a request for some
        // other level leaves it alone.
        if (wanted == GameProgressManager::CurrentLevel()) GameProgressManager::Instance()->OverrideLevel(*index);
    }

    // The teardown goes by `m_lastLoadedLevel`, so the active level can already change here.
    m_activeLevel = GetDataForLevel(*index);
    DestroyLastLevel(
        engine::WhileAlive(*this, [this, index = *index, build = ++m_build, callback = std::move(callback)] {
            // Each call raises `m_build` and keeps its own number. If another call comes in during
            // the teardown, the earlier one ends here, and neither builds its chunks nor calls
            // back.
            if (build != m_build) return;
            // A level of 3 chunks has stages 0 to 2, so a stage of 3 starts over at 0. This has to
            // precede GenerateChunks, because chunks compare themselves with the current stage as
            // they register.
            if (GameProgressManager::CurrentStage() >= GetLevelChunkCount()) {
                GameProgressManager::Instance()->OverrideStage(0);
            }
            m_lastLoadedLevel = index;
            GenerateChunks(index);
            if (callback) callback();
        }));
}

void LevelManager::LoadAlternativeLevel(int level) {
    GameProgressManager::Instance()->OverrideStage(0);
    // Set before the call below, so that skipping an empty level moves the progress along too.
    GameProgressManager::Instance()->OverrideLevel(level);
    GenerateNextLevel(level);
}

LevelManager::LevelDocument LevelManager::GetDataForLevel(int level) const {
    return m_data->GetLevel(level);
}

// Tries `from` and the indexes after it. An empty result makes GenerateNextLevel return before it
// touches the level that is standing.
std::optional<int> LevelManager::FirstPlayableLevel(int from) const {
    for (int skipped = 0; skipped < MOST_LEVELS; ++skipped) {
        const int index = economy::Add(from, skipped);
        const LevelDocument level = GetDataForLevel(index);
        if (level && !level->chunks.empty()) return index;
    }
    return {};
}

// An unknown id falls back to the first theme, so `m_levels` needs at least one entry.
const LevelManager::LevelThemeContainer& LevelManager::Theme(const std::string& themeID) const {
    const auto found = std::ranges::find(m_levels, themeID, &LevelThemeContainer::chunkThemeID);
    return found == m_levels.end() ? m_levels.at(0) : *found;
}

const LevelManager::LevelThemeContainer& LevelManager::ActiveTheme() const {
    return Theme(m_activeLevel->background_theme_prefab_id);
}

void LevelManager::DestroyLastLevel(engine::Action callback) {
    // Stages are numbered by the size of this list, so it has to be empty before the next level's
    // chunks register.
    m_orderedActiveChunks.clear();
    m_allChunkDatas.clear();
    ClearBattlefield();
    ScenarioManager::Instance()->CleanScenario(m_lastLoadedLevel, std::move(callback));
}

// Asks for the background, the start, one battle scene per stage, and the end, in that order; 3
// stages make 6 requests.
void LevelManager::GenerateChunks(int levelIndex) {
    const ThemedLevelScenes& theme = ActiveTheme().levelTheme;
    SpawnChunk(levelIndex, theme.backgroundString);
    SpawnChunk(levelIndex, FirstOf(theme.startChunkStrings));
    for (int stage = 0; stage < GetLevelChunkCount(); ++stage) {
        // Each pick is independent, so a level may contain the same battle scene more than once.
        SpawnChunk(levelIndex, platform::Rng().Pick(theme.battleChunkStrings));
    }
    // The castle hangs on the last request because LoadCastle takes the last registered chunk for
    // the end chunk.
    SpawnChunk(levelIndex, FirstOf(theme.endChunkStrings), engine::WhileAlive(*this, &LevelManager::LoadCastle));
}

void LevelManager::RegisterChunkToLevelManager(ChunkData& chunk, bool battleChunk) {
    m_allChunkDatas.push_back(chunk);
    if (!battleChunk) return;
    // Only battle chunks are counted, so the start and end chunks don't shift the stage numbers.
    const int stage = static_cast<int>(m_orderedActiveChunks.size());
    m_orderedActiveChunks.push_back(chunk);
    if (stage < GetLevelChunkCount()) chunk.AssignUnits(m_activeLevel->chunks[stage].units);
    // Comes last because it may spawn at once, which needs the chunk in the list and its units
    // assigned.
    CheckSpawnArmyAtStart(stage);
}

void LevelManager::CheckSpawnArmyAtStart(int stage) {
    // With the current stage at 2, the first two battle chunks only register, and the third spawns
    // both armies.
    if (stage == GameProgressManager::CurrentStage()) SetupPipAndWait(true);
}

void LevelManager::LoadCastle() {
    if (m_allChunkDatas.empty()) return;
    const std::string& themeID = ActiveTheme().chunkThemeID;
    const auto castles =
        engine::World::Get().m_templates.List(VXCore::FormatText(RESOURCES_THEME_PATH, themeID, CASTLE_TYPE));
    const int seen = Vexlin::GetInt(BucketGameplay::ENVIRONMENT_CASTLE_SEEN, -1, themeID);
    // Of 3 castles, seen -1 gives 0, 0 gives 1, 1 gives 2, and 2 wraps to 0. A stored index beyond
    // a shortened list also gives 0.
    m_lastCastleIndex = seen >= 0 && seen < std::ssize(castles) - 1 ? seen + 1 : 0;

    engine::Object* made = castles.empty() ? nullptr : engine::InstantiatePath(castles[m_lastCastleIndex]);
    if (made && made->Get<Castle>()) m_activeLevelCastle = made->Get<Castle>();
    if (m_activeLevelCastle) {
        m_activeLevelCastle->SetupCastle(*m_allChunkDatas.back()->m_castleContainer);
    } else {
        platform::LogWarning("the theme \"{}\" has no castle", themeID);
    }

    // Reached with or without a castle, so a theme that lacks one still starts its level and lifts
    // the cover.
    SendLevelInitialised(m_activeLevel);
    if (m_screenCover) m_screenCover->SetActive(false);
}
