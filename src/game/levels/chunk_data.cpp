#include "game/levels/chunk_data.h"

#include "battle/teams/teams_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_unit_manager.h"
#include "game/progress/friendly_player_manager.h"

void ChunkData::OnStart() {
    LevelManager::Instance()->RegisterChunkToLevelManager(*this, m_friendlyStartpoint && m_enemyStartpoint);
}

void ChunkData::SpawnArmy(int team) {
    TeamsManager& teams = *TeamsManager::Instance();
    teams.SetTeamSpawnPoint(TeamsManager::FRIENDLY_TEAM_ID, friendlyStartPoint());
    teams.SetTeamSpawnPoint(TeamsManager::ENEMY_TEAM_ID, enemyStartPoint());
    if (team == TeamsManager::FRIENDLY_TEAM_ID) {
        teams.SpawnFriendlies(FriendlyPlayerManager::Instance()->GetFriendlyWeaponSets());
    } else {
        teams.SpawnEnemies(LevelUnitManager::Instance()->UnitsToSpawnData(m_storedUnits));
    }
}
