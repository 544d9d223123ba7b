/*
 * Announces a loaded chunk to the LevelManager, which hands a battle chunk its stage's units and
 * later asks it for either army.
 */
#include "game/levels/chunk_data.h"

#include "battle/teams/teams_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_unit_manager.h"
#include "game/progress/friendly_player_manager.h"
#include "platform/log.h"

void ChunkData::OnStart() {
    // For the current stage's chunk, this call comes back into AssignUnits and SpawnArmy before it
    // returns.
    LevelManager::Instance()->RegisterChunkToLevelManager(*this, m_friendlyStartpoint && m_enemyStartpoint);
}

void ChunkData::AssignUnits(Units units) {
    if (std::ssize(units) > MAX_ENEMIES) {
        // The flag is shared by every chunk, so the warning appears once.
        if (!std::exchange(*s_enemyCutLogged, true)) {
            platform::LogWarning("A stage lists {} enemies; only the first {} take the field", units.size(),
                                 MAX_ENEMIES);
        }
        units.resize(MAX_ENEMIES);
    }
    m_storedUnits = std::move(units);
}

void ChunkData::SpawnArmy(int team) {
    TeamsManager& teams = *TeamsManager::Instance();
    // Both points are set whichever team spawns, so the friendly one moves on even when only
    // enemies are spawned after a won stage.
    teams.SetTeamSpawnPoint(TeamsManager::FRIENDLY_TEAM_ID, friendlyStartPoint());
    teams.SetTeamSpawnPoint(TeamsManager::ENEMY_TEAM_ID, enemyStartPoint());
    if (team == TeamsManager::FRIENDLY_TEAM_ID) {
        teams.SpawnFriendlies(FriendlyPlayerManager::Instance()->GetFriendlyWeaponSets());
    } else {
        teams.SpawnEnemies(LevelUnitManager::Instance()->UnitsToSpawnData(m_storedUnits));
    }
}
