// Spawning the armies of a stage.
#include <algorithm>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/feedback/team_color_picker.h"
#include "battle/helpers/routine_helpers.h"
#include "battle/teams/teams_manager.h"
#include "battle/units/cavalry.h"
#include "battle/weapons/weapon_manager.h"
#include "core/facade/vexlin.h"
#include "game/cosmetics/formation_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_unit_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

using engine::Object;
using engine::Vec3;

namespace {

// A soldier who drops in starts this far above his place and covers it in DROP_IN_SECONDS, at 100
// metres a second.
constexpr float SPAWN_OFFSCREEN_Y_OFFSET = 10;
constexpr float DROP_IN_SECONDS = 0.1f;
constexpr float DESTROY_UNIT_VFX = 3;
/// An ordinary troop has a little under three times as much health as strength; a champion, twice that.
constexpr float CHAMPION_HEALTH_PER_STRENGTH = 4;

const engine::Template& TemplateOf(const std::string& type) {
    return LevelUnitManager::Instance()->GetUnitTemplate(type);
}

/// The most of a kind that the army takes: what a player can win, and while nothing is offered the units won
/// before, both within the army's own ceiling.
int MostRewardedUnits(const std::string& type) {
    // Any type other than cavalry gets the archers' limit.
    const auto offers = Vexlin::GetGameSettings()->gameplaySettings->extraUnitsSettings;
    const int most = !offers                                   ? ProjectUpgradeManager::MAX_ARMY_SIZE
                     : type == TeamsManager::CAVALRY_CLIENT_ID ? offers->maxNumberOfCavalryForPlayer
                                                               : offers->maxNumberOfArchersForPlayer;
    return std::min(most, ProjectUpgradeManager::MAX_ARMY_SIZE);
}

} // namespace

// A kind that has not been counted yet has no entry and gives 0.
int TeamsManager::Team::SpecialCount(std::string_view type) const {
    const auto found = std::ranges::find(m_specialUnits, type, &SpecialUnits::m_type);
    return found == m_specialUnits.end() ? 0 : found->m_count;
}

// Has to run before the unit is placed, since NewSpecialUnitSpawnPos divides the line by this
// count.
void TeamsManager::Team::CountSpecial(const std::string& type) {
    const auto found = std::ranges::find(m_specialUnits, type, &SpecialUnits::m_type);
    ++(found == m_specialUnits.end() ? m_specialUnits.emplace_back(SpecialUnits{type}) : *found).m_count;
}

// The number as saved, without the army's limit; a negative one reads as 0. New rewards are added
// to this number, not to the limited one.
int TeamsManager::SavedUnits(const std::string& type) {
    return std::max(0, Vexlin::GetInt(BucketGameplay::NUM_REWARDED_UNITS, 0, type));
}

// The part of the saved units that takes the field: with 7 saved and a limit of 5, 5 are spawned
// and the save keeps its 7.
int TeamsManager::RewardedUnits(const std::string& type) {
    return std::max(0, std::min(SavedUnits(type), MostRewardedUnits(type)));
}

// The order of the records is a rule: soldiers, then cavalry, then archers. Soldiers thereby have
// the numbers 0 and up that the formations expect, and AddUnitToFriendlyArmy works out a new
// unit's index from the same order.
TeamsManager::Composition TeamsManager::SpawnableDataFromWeapons(const WeaponSets& team0Weapons) {
    Composition records;
    for (const auto& weapons : team0Weapons)
        records.push_back({SOLDIER_CLIENT_ID, TemplateOf(SOLDIER_CLIENT_ID), weapons});
    for (int i = RewardedUnits(CAVALRY_CLIENT_ID); i > 0; --i) {
        records.push_back(
            {CAVALRY_CLIENT_ID, TemplateOf(CAVALRY_CLIENT_ID), WeaponManager::Instance()->GetCurrentWeaponUpgrade()});
    }
    // Archers get no weapon set, and SetPawnData does not look for one.
    records.insert(records.end(), RewardedUnits(ARCHER_CLIENT_ID), {ARCHER_CLIENT_ID, TemplateOf(ARCHER_CLIENT_ID)});
    return records;
}

void TeamsManager::SpawnFriendlies(const std::optional<WeaponSets>& teamWeapons) {
    if (!teamWeapons) return;
    const Generator formation = GeneratorOrArrow(FormationManager::Instance()->GetCurrentFormationClientID());
    SpawnTeam(FRIENDLY_TEAM_ID, SpawnableDataFromWeapons(*teamWeapons), formation);
}

// Without data nothing is spawned and the team keeps its former records.
void TeamsManager::SpawnEnemies(const std::optional<Composition>& unitSpawnData) {
    if (!unitSpawnData) return;
    const auto drawn = FormationType{platform::Rng().Range(0, static_cast<int>(FormationType::NUM_FORMATIONS))};
    // The enemy never stands in a box; drawing one gives the arrow instead.
    SpawnTeam(ENEMY_TEAM_ID, *unitSpawnData, GeneratorOf(drawn == FormationType::BOX ? FormationType::ARROW : drawn));
}

// Counts every kind before placing anybody, because a formation needs its full size and a special
// line its full count from the first unit on. With 3 soldiers and 2 riders, the formation is asked
// for members 0 to 2 of 3, and riders 3 and 4 take slots 1 and 0 of their line.
void TeamsManager::SpawnTeam(int teamNumber, Composition composition, const Generator& formation) {
    // Replacing the whole Team also clears the counts left from the last spawn.
    Team& team = m_teams.at(teamNumber) = {std::move(composition)};
    int soldiers = 0;
    for (const UnitSpawnData& record : team.m_composition) {
        record.UnitType == SOLDIER_CLIENT_ID ? void(++soldiers) : team.CountSpecial(record.UnitType);
    }
    // While this is set, PositionTeamMember spawns; it must be cleared afterwards, or the next
    // call to a generator would add soldiers.
    m_addingNewMembers = true;
    // The index doubles as the member number by which SetPawnData finds the record again.
    for (int member = 0; member < std::ssize(team.m_composition); ++member) {
        const std::string& type = team.m_composition[member].UnitType;
        type == SOLDIER_CLIENT_ID ? formation(teamNumber, member, soldiers)
                                  : SpawnSpecialTemplate(type, teamNumber, member);
    }
    m_addingNewMembers = false;
}

// A number past the records, or a record with an empty template, is logged and changes no count.
void TeamsManager::SpawnTeamMember(int teamNumber, int memberNumber, Vec3 offset) {
    Team& team = m_teams.at(teamNumber);
    if (memberNumber >= std::ssize(team.m_composition) || !team.m_composition[memberNumber].UnitTemplate) {
        return platform::LogWarning("Team {} has no template for its member {}", teamNumber, memberNumber);
    }
    ++team.m_living;
    SpawnRagdoll(teamNumber, memberNumber, offset, team.m_composition[memberNumber].UnitTemplate);
    // Raised last, since until then it is the number of the soldier being spawned.
    ++team.m_formationSoldiers;
}

// Takes a world position and turns it into the spawn point's frame, because the unit becomes a
// child of that point. The point must exist.
Object& TeamsManager::SpawnAt(int team, const engine::Template& unit, Vec3 position) {
    Object& point = *m_ragdollSpawnPoints.at(team);
    return engine::Instantiate(unit, &point, {point.Global().Unapply(position)});
}

void TeamsManager::SpawnRagdoll(int team, int memberNumber, Vec3 offset, const engine::Template& unit) {
    // Reading the flag clears it, so a drop-in applies to one soldier only.
    const bool dropIn = std::exchange(m_dropIn, false);
    const Vec3 target = m_ragdollSpawnPoints.at(team)->Global().Apply(offset);
    Object& soldier = SpawnAt(team, unit, target + engine::UP * (dropIn ? SPAWN_OFFSCREEN_Y_OFFSET : 0));
    FlockAgentPawn& pawn = *soldier.GetInChildren<FlockAgentPawn>();
    // Comes before the drop, so the pawn has its team and weapons while it is still in the air.
    SetPawnData(pawn, team, memberNumber);
    if (!dropIn) return;
    pawn.PlayDropAnim();
    Run(DropIn(pawn, target));
}

// Moves the root of the unit rather than the pawn.
engine::Routine TeamsManager::DropIn(engine::Ref<FlockAgentPawn> pawn, Vec3 target) {
    Object& soldier = *pawn->Owner().Parent();
    co_await RoutineHelpers::MoveTo(soldier, soldier.Position(), target, DROP_IN_SECONDS, {}, true);
    // The pawn can be destroyed during the fall; then there is nothing to set right and no effect
    // to show.
    if (!pawn) co_return;
    // Gravity has been at work on the way down as well.
    pawn->Owner().SetLocalPosition(engine::Flat(pawn->Owner().Local().m_position));
    SpawnVFX(target);
}

void TeamsManager::SpawnVFX(Vec3 position) {
    Run(DestroyLater(engine::Instantiate(m_newUnitVFX, nullptr, {position})));
}

// The effect may be gone before its time is up, so the Ref is tested after the wait.
engine::Routine TeamsManager::DestroyLater(engine::Ref<Object> effect) {
    co_await engine::Seconds(DESTROY_UNIT_VFX);
    if (effect) effect->Destroy();
}

// lastAdded is the unit's index in the composition; it picks both its record and its place on the
// line. An unknown type returns early and is not counted as living.
void TeamsManager::SpawnSpecialTemplate(const std::string& type, int team, int lastAdded) {
    if (type == CAVALRY_CLIENT_ID) {
        SpawnCavalry(team, lastAdded, TemplateOf(type));
    } else if (type == ARCHER_CLIENT_ID) {
        SpawnArcher(team, lastAdded, TemplateOf(type));
    } else {
        return platform::LogWarning("A unit of the unknown type \"{}\" is left out", type);
    }
    ++m_teams.at(team).m_living;
}

// The horse is registered as cavalry, while team, weapons and health go to the rider's pawn.
void TeamsManager::SpawnCavalry(int team, int memberNumber, const engine::Template& unit) {
    const Vec3 position = NewSpecialUnitSpawnPos(team, memberNumber, CAVALRY_CLIENT_ID);
    Cavalry& horse = *SpawnAt(team, unit, position).GetInChildren<Cavalry>();
    FlockManager::Instance()->AddCavalry(horse);
    SetPawnData(*horse.RiderPawn(), team, memberNumber);
}

void TeamsManager::SpawnArcher(int team, int memberNumber, const engine::Template& unit) {
    const Vec3 position = NewSpecialUnitSpawnPos(team, memberNumber, ARCHER_CLIENT_ID);
    FlockAgentPawn& archer = *SpawnAt(team, unit, position).GetInChildren<FlockAgentPawn>();
    FlockManager::Instance()->AddArcher(archer);
    SetPawnData(archer, team, memberNumber);
}

// Hands a pawn what its record says, so the composition must already hold the record; at() throws
// for an index outside it.
void TeamsManager::SetPawnData(FlockAgentPawn& pawn, int team, int memberNumber) {
    const UnitSpawnData& record = m_teams.at(team).m_composition.at(memberNumber);
    pawn.SetTeam(team);
    if (record.UnitType == ARCHER_CLIENT_ID) {
        // An archer is coloured through every picker in its unit, since the pawn is only one part
        // of it.
        for (const auto* picker : pawn.Owner().Parent()->GetAllInChildren<TeamColorPicker>()) picker->ColorObject(team);
    } else if (record.m_enemyWeapon) {
        pawn.AttachWeaponSet(record.m_enemyWeapon);
    }
    pawn.SetBattleCentre(LevelManager::Instance()->GetPositionOfStage(GameProgressManager::CurrentStage()));
    // A strength of 20 makes a champion from 80 health upwards. The test for a strength above 0
    // keeps out a record without figures, where 0 >= 0 would pass.
    pawn.ShowAsChampion(team == ENEMY_TEAM_ID && record.UnitType == SOLDIER_CLIENT_ID && record.Strength > 0 &&
                        record.Health >= CHAMPION_HEALTH_PER_STRENGTH * record.Strength);
    FlockManager::Instance()->AddFlockAgentPawn(pawn);
    // The player's records leave both figures at 0, and setting those would leave his units
    // without health.
    if (team != ENEMY_TEAM_ID) return;
    pawn.SetHealth(record.Health);
    pawn.SetDamagePower(record.Strength);
}
