/*
 * Keeps the levels, unit templates and weapon templates of the latest usable answer. The
 * constructor starts a fetch, and a new player starts another; either way the answer arrives in
 * GetLevelsSuccess, which orders the levels, cuts overlong ones and replaces all three
 * collections. GetLevel then maps an index onto the list, reading the repeat setting on each call.
 */
#include "game/levels/server_level_data.h"

#include "backend/player/server_events.h"
#include "core/facade/vexlin.h"
#include "engine/scene/per_run.h"
#include "game/levels/level_size.h"
#include "platform/log.h"
#include "settings/game_settings.h"

using namespace GameRequests;

namespace {

template <class T>
using Templates = std::map<std::string, std::shared_ptr<T>>;

template <class T>
Templates<T> ByObjectID(const VXServer::ResponseObjectHandler& answer) {
    Templates<T> templates;
    // The first document wins when an object id is repeated.
    for (const auto& helper : answer.GetHelperObjects<T>()) templates.emplace(helper->objectID, helper);
    return templates;
}

template <class T>
std::shared_ptr<T> Find(const Templates<T>& templates, const std::string& objectID) {
    const auto found = templates.find(objectID);
    return found == templates.end() ? nullptr : found->second;
}

int RepeatedLevels() {
    const auto settings = Vexlin::GetGameSettings();
    // At least 1, because GetLevel takes a remainder by it. Without settings the last level alone
    // repeats.
    return std::max(settings && settings->gameplaySettings ? settings->gameplaySettings->repeatLastXLevels : 0, 1);
}

engine::PerRun<bool> s_stageCutLogged;

/// The cache owns the answer's documents and shares them with every later answer, so a level is cut on a copy. The
/// copy takes every field of the document but its stages, and then only the stages that it keeps.
std::shared_ptr<Level> WithStagesCut(std::shared_ptr<Level> level) {
    // A level within the limit is returned as the shared document itself, so callers must not
    // modify it.
    if (std::ssize(level->chunks) <= LevelSize::MAX_STAGES) return level;
    if (!std::exchange(*s_stageCutLogged, true)) {
        platform::LogWarning("Level \"{}\" lists {} stages; only the first {} are built", level->objectID,
                             level->chunks.size(), LevelSize::MAX_STAGES);
    }
    auto cut = std::make_shared<Level>();
    // Copies the base class part only. The fields below are listed by hand, so a field added to
    // Level has to be added here too.
    static_cast<VXServer::ServerObjectDocument&>(*cut) = *level;
    cut->level_number = level->level_number;
    cut->category_id = level->category_id;
    cut->client_id = level->client_id;
    cut->level_type = level->level_type;
    cut->name = level->name;
    cut->unit_theme_prefab_id = level->unit_theme_prefab_id;
    cut->background_theme_prefab_id = level->background_theme_prefab_id;
    cut->chunks.assign(level->chunks.begin(), level->chunks.begin() + LevelSize::MAX_STAGES);
    cut->unique_id = level->unique_id;
    return cut;
}

} // namespace

ServerLevelData::ServerLevelData() {
    VXServer::ServerEvents::NewPlayer.Subscribe(*this, [this](const auto&) { FetchLevels(); });
    FetchLevels();
}

void ServerLevelData::FetchLevels() {
    // Each fetch gets a new server, and the assignment destroys the previous one.
    m_levelServer = std::make_unique<LevelServer>(*this);
    m_levelServer->GetLevels();
}

std::shared_ptr<Level> ServerLevelData::GetLevel(int index) const {
    const int repeated = RepeatedLevels();
    const int count = static_cast<int>(m_levels.size());
    if (count == 0) return nullptr;
    // With 10 levels of which 3 repeat, index 10 gives 7, 11 gives 8, 12 gives 9 and 13 gives 7
    // again.
    if (index >= count) index = count - repeated + (index - count) % repeated;
    // The index falls below 0 when more levels are set to repeat than exist: with 2 levels and 5
    // repeating, index 2 becomes -3 and so plays level 0.
    return m_levels[std::max(index, 0)];
}

std::shared_ptr<UnitTemplate> ServerLevelData::GetUnitTemplate(const std::string& objectID) const {
    return Find(m_unitObjects, objectID);
}

std::shared_ptr<WeaponTemplate> ServerLevelData::GetWeaponTemplate(const std::string& objectID) const {
    return Find(m_weaponObjects, objectID);
}

void ServerLevelData::GetLevelsSuccess(VXServer::ResponseObjectHandler& answer) {
    auto levels = LevelsInOrder(answer);
    if (levels.empty()) return platform::LogWarning("The level answer holds no usable level; the list stays as it was");
    for (auto& level : levels) level = WithStagesCut(std::move(level));
    // Levels and templates change together, so that the ids in a level's units are looked up in
    // the answer that brought them.
    m_levels = std::move(levels);
    m_unitObjects = ByObjectID<UnitTemplate>(answer);
    m_weaponObjects = ByObjectID<WeaponTemplate>(answer);
}
