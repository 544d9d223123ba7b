// Growing and re-arming the player's army between fights.
#include <algorithm>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/agents/flock_manager.h"
#include "battle/camera/camera_controller.h"
#include "battle/teams/teams_manager.h"
#include "battle/weapons/weapon_manager.h"
#include "core/facade/vexlin.h"
#include "engine/ui/graphic.h"
#include "game/cosmetics/formation_manager.h"
#include "game/progress/economy_math.h"
#include "game/progress/friendly_player_manager.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "platform/log.h"

namespace {

// Built from what is saved at the moment of the call, so a change to the army has to be saved
// before this can include it.
TeamsManager::Composition SavedArmy() {
    return TeamsManager::SpawnableDataFromWeapons(FriendlyPlayerManager::Instance()->GetFriendlyWeaponSets());
}

// Compares what the hands hold, not the sets themselves: two sets with the same pair of weapons
// count as equal. A pawn without a set never matches.
bool SameWeapons(const WeaponScriptable* a, const WeaponScriptable& b) {
    return a && a->leftHandWeapon == b.leftHandWeapon && a->rightHandWeapon == b.rightHandWeapon;
}

} // namespace

// Spawns one soldier at the end of the formation, then moves everybody to the places of the larger
// one.
void TeamsManager::AddSoldier(int team, bool dropIn) {
    // With no stage standing, the next spawn brings him.
    if (!m_ragdollSpawnPoints.at(team)) return;
    // A level past the army's internal cap brings nobody; the next record would be a rider's or an archer's.
    if (m_teams.at(team).m_formationSoldiers >= ProjectUpgradeManager::GetArmyNumber()) return;
    const std::string formation = FormationManager::Instance()->GetCurrentFormationClientID();
    m_addingNewMembers = true;
    m_dropIn = dropIn;
    // The newcomer's record has to be there before he is spawned, as his number points into the
    // composition.
    m_teams[FRIENDLY_TEAM_ID].m_composition = SavedArmy();
    // The size includes him: with 6 standing he is number 6 of 7.
    PositionSingleTeamMember(team, GeneratorOrArrow(formation), m_teams.at(team).m_formationSoldiers + 1);
    // SpawnRagdoll clears this itself, but is not reached when the member has no template.
    m_dropIn = false;
    // Also clears m_addingNewMembers.
    RepositionTeams(formation);
}

void TeamsManager::AddUnitToFriendlyArmy(const std::string& type) {
    if (type != CAVALRY_CLIENT_ID && type != ARCHER_CLIENT_ID) {
        return platform::LogWarning("Type {0} didnt match any known client IDS", type);
    }
    // Taken before the save changes, to tell afterwards whether the limit let the new unit in.
    const int owned = RewardedUnits(type);
    Vexlin::SetInt(BucketGameplay::NUM_REWARDED_UNITS, economy::Add(SavedUnits(type), 1), type);
    // One that the army has no room for stays in the save alone.
    if (RewardedUnits(type) == owned) return;
    // Its record follows the soldiers and the others of its kind; archers come after the cavalry too.
    const int lastAdded = ProjectUpgradeManager::GetArmyNumber() + owned +
                          (type == ARCHER_CLIENT_ID ? RewardedUnits(CAVALRY_CLIENT_ID) : 0);
    // With 10 soldiers, 2 riders and 1 archer, a new rider is 10 + 2 = 12 and a new archer 10 + 1
    // + 2 = 13, each the last of its kind in the rebuilt composition.
    SpawnNewSpecialUnit(type, FRIENDLY_TEAM_ID, lastAdded);
}

// With no stage standing the unit stays in the save until the next spawn.
void TeamsManager::SpawnNewSpecialUnit(const std::string& type, int team, int lastAdded) {
    if (!m_ragdollSpawnPoints.at(team)) return;
    m_teams[FRIENDLY_TEAM_ID].m_composition = SavedArmy();
    // Counted before it is spawned, so that its place is reckoned for the new number; the others
    // are then moved to match.
    m_teams.at(team).CountSpecial(type);
    SpawnSpecialTemplate(type, team, lastAdded);
    ReOrderSpecialUnits(type, team);
}

// Deals the sets out to the ordinary soldiers in the flock's order. Riders take the current
// upgrade instead, and no special unit uses up a set.
void TeamsManager::UpdateWeapons(const WeaponSets& team0Weapons) {
    auto next = team0Weapons.begin();
    for (FlockAgentPawn* pawn : FlockManager::Instance()->GetPawnsInTeam(FRIENDLY_TEAM_ID)) {
        if (pawn->GetAiType() == AiType::CAVALRY)
            pawn->AttachWeaponSet(WeaponManager::Instance()->GetCurrentWeaponUpgrade());
        if (pawn->IsSpecialUnit() || next == team0Weapons.end()) continue;
        // Moves on even when the set turns out to be null or already worn, so that later soldiers
        // still get their own.
        const auto& set = *next++;
        if (!set || SameWeapons(pawn->EquippedWeaponSet().get(), *set)) continue;
        pawn->AttachWeaponSet(set);
        pawn->PlayWeaponChangedAnim();
        TryZoomIn(pawn->Owner());
        ShowNewWeapons(*pawn);
    }
}

// Reads the set that the pawn wears, so the new one must be attached first. The effect needs at
// least two images, the left hand's before the right's.
void TeamsManager::ShowNewWeapons(FlockAgentPawn& pawn) {
    engine::Object& effect = engine::Instantiate(m_equipParticleEffect, nullptr, {pawn.GetPosition()});
    const auto pictures = effect.GetAllInChildren<engine::ui::Image>();
    const WeaponScriptable& set = *pawn.EquippedWeaponSet();
    pictures.at(0)->m_bitmap = set.leftHandWeapon ? set.leftHandWeapon->weaponSprite : nullptr;
    pictures.at(1)->m_bitmap = set.rightHandWeapon ? set.rightHandWeapon->weaponSprite : nullptr;
    // An empty hand would otherwise show as a blank picture.
    for (auto* picture : pictures) picture->SetEnabled(picture->m_bitmap != nullptr);
}

// Zooms once for each weapon level. The level is saved at once, so when one upgrade re-arms
// several soldiers only the first is shown.
void TeamsManager::TryZoomIn(engine::Object& target) {
    const int level = ProjectUpgradeManager::GetWeaponLevel();
    auto zoomed = Vexlin::GetList<int>(BucketGameplay::UPGRADE_ZOOM_IN);
    if (std::ranges::count(zoomed, level)) return;
    CameraController::Instance()->ZoomUpgrade(target);
    zoomed.push_back(level);
    Vexlin::SetList(BucketGameplay::UPGRADE_ZOOM_IN, zoomed);
}
