#include "content/world/themes.h"

#include <fmt/format.h>

#include "content/palette.h"
#include "content/world/castles.h"
#include "content/world/landscape.h"
#include "content/world/props.h"
#include "game/kit/scenario/chunk.h"

namespace content {
namespace {

using namespace engine;

constexpr float LENGTH = LevelManager::s_chunkSize;
/// How near to the middle of the road props may stand.
constexpr float FIELD_CLEARANCE = 12.3f;
constexpr float CAMP_CLEARANCE = 14;
constexpr float CASTLE_CLEARANCE = 15.5f;
/// From the end chunk's centre; it leaves room for the last stage's archers.
constexpr float GATE_Z = 1;

/// A theme's meshes are made when a level first needs them.
struct ThemeEntry {
    const char* m_id;
    const Theme& (*m_theme)();
};
constexpr ThemeEntry THEMES[] = {{"meadow", Meadow}, {"desert", Desert}, {"snow", Snow}};

ThemedLevelScenes SceneNames(const std::string& id) {
    ThemedLevelScenes scenes{
        .backgroundString = id + "_background", .endChunkStrings = {id + "_end"}, .startChunkStrings = {id + "_start"}};
    for (int i = 0; i < Theme::BATTLE_CHUNKS; ++i)
        scenes.battleChunkStrings.push_back(fmt::format("{}_battle_{}", id, i));
    return scenes;
}

/// Where the end chunk of the level being built will stand. Its scenes are asked for in one frame, the background's
/// first, so the level is known when the background is built.
float LevelEnd() {
    const LevelManager* levels = LevelManager::Existing();
    return FIRST_STAGE.z + LENGTH * static_cast<float>(levels ? levels->GetLevelChunkCount() : 0);
}

void AddChunk(Object& root, float length) {
    root.Add<VXGameplay::Chunk>().m_endPoint = FORWARD * length;
}

/// The player's camp, and the road that led to it.
void BuildStartChunk(Object& root, const Theme& theme) {
    AddChunk(root, FIRST_STAGE.z);
    root.AddChild("ChunkData").Add<ChunkData>();

    const MeshPtr tent = Tent();
    const std::vector<Landmark> camp{{Standing(tent, palette::GOLD), {-13, 8}, -110, 3},
                                     {Standing(tent, palette::GREEN), {13, 4}, 110, 3},
                                     {Standing(tent, palette::GREEN), {-14.5f, 1}, -120, 3},
                                     {Standing(tent, palette::GOLD), {16, -2}, 120, 3},
                                     {Standing(Supplies()), {11.5f, 10}, 60}};
    Stretch(root, theme, 10).Ground(false).Place(camp).Scatter(CAMP_CLEARANCE);
    for (int back = 1; back <= 2; ++back) {
        Stretch(root.AddChild("Road", -FORWARD * (LENGTH * back)), theme, 10 + back)
            .Ground(false)
            .Scatter(CAMP_CLEARANCE);
    }
    AddSkyline(root, theme, -2.2f * LENGTH);
}

void BuildBattleChunk(Object& root, const Theme& theme, int variant) {
    AddChunk(root, LENGTH);
    auto& data = root.AddChild("ChunkData").Add<ChunkData>();
    data.m_friendlyStartpoint = root.AddChild("FriendlyStart", -FORWARD * START_POINT_DISTANCE);
    data.m_enemyStartpoint = root.AddChild("EnemyStart", FORWARD * START_POINT_DISTANCE, Euler(0, 180, 0));
    data.m_enemyParent = data.m_enemyStartpoint;
    Stretch(root, theme, 20 + variant)
        .Ground(true)
        .Borders()
        .Place(theme.m_landmarks[variant])
        .Scatter(FIELD_CLEARANCE);
}

void BuildEndChunk(Object& root, const Theme& theme) {
    AddChunk(root, LENGTH);
    // The fly-by starts a chunk and a half short of the data's parent, which puts it in front of the gate.
    Object& beyond = root.AddChild("Beyond", FORWARD * LENGTH);
    auto& data = beyond.AddChild("ChunkData").Add<ChunkData>();
    data.m_isEndChunk = true;
    data.m_castleContainer = root.AddChild("CastleContainer", FORWARD * GATE_Z);

    Stretch(root, theme, 30).Ground(false).Scatter(CASTLE_CLEARANCE);
    Stretch(beyond, theme, 31).Scatter(CASTLE_CLEARANCE);
    for (const float z : {-11.0f, -5.0f}) {
        for (const float x : {-7.5f, 7.5f}) AddFlag(root, {x, 0, z}, 3.6f, ROYAL);
    }
    AddSkyline(beyond, theme, LENGTH / 2);
}

} // namespace

void RegisterThemes(World& world) {
    Catalogue& scenes = world.m_scenes.m_catalogue;
    for (const ThemeEntry& entry : THEMES) {
        const auto theme = entry.m_theme;
        const ThemedLevelScenes names = SceneNames(entry.m_id);
        scenes.Add(names.backgroundString, [=](Object& root) {
            AddChunk(root, 0);
            BuildBackground(root, theme(), LevelEnd());
        });
        scenes.Add(names.startChunkStrings[0], [=](Object& root) { BuildStartChunk(root, theme()); });
        scenes.Add(names.endChunkStrings[0], [=](Object& root) { BuildEndChunk(root, theme()); });
        for (int i = 0; i < Theme::BATTLE_CHUNKS; ++i) {
            scenes.Add(names.battleChunkStrings[i], [=](Object& root) { BuildBattleChunk(root, theme(), i); });
        }
        for (const CastlePlan plan : {CastlePlan::PALACE, CastlePlan::FORT}) {
            world.m_templates.Add(fmt::format("Prefabs/Themes/{}/Castle/Castle{}", entry.m_id, static_cast<int>(plan)),
                                  [=](Object& root) { BuildCastle(root, theme().m_castle, plan); });
        }
    }
}

std::vector<LevelManager::LevelThemeContainer> LevelThemes() {
    std::vector<LevelManager::LevelThemeContainer> themes;
    for (const ThemeEntry& entry : THEMES) themes.push_back({entry.m_id, SceneNames(entry.m_id)});
    return themes;
}

} // namespace content
