/*
 * Turns upgrade and battle events into sounds. The start of a battle and the end of a round also
 * take a head count, map it to a size through the thresholds, and use that size as the index into
 * a table of crowd sounds. The table holds pointers to members of the sound list, so the clips are
 * looked up in the current sounds at each play.
 */
#include "battle/feedback/sfx_listener.h"

#include <algorithm>

#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"

using VXAudio::AudioSoundList;
using VXAudio::RandomClip;

namespace {

struct Crowd {
    /// A lone soldier charges in silence.
    VXAudio::AudioClipList AudioSoundList::*m_charge;
    VXAudio::AudioClipList AudioSoundList::*m_celebrate;
};

/// By `SFXTeamSize`.
constexpr Crowd CROWDS[] = {
    {nullptr, &AudioSoundList::SoldiersCelebrateIndividual},
    {&AudioSoundList::SoldiersChargeSmall, &AudioSoundList::SoldiersCelebrateSmall},
    {&AudioSoundList::SoldiersChargeMedium, &AudioSoundList::SoldiersCelebrateMedium},
    {&AudioSoundList::SoldiersChargeLarge, &AudioSoundList::SoldiersCelebrateLarge},
    {&AudioSoundList::SoldiersChargeXLarge, &AudioSoundList::SoldiersCelebrateXLarge},
};

// The size is the index, so the rows must stay in the order of the enumerators, with one row for
// each.
const Crowd& CrowdOf(SFXListener::SFXTeamSize size) {
    return CROWDS[static_cast<int>(size)];
}

} // namespace

// Tests the largest threshold first, so the thresholds must not increase from extra large down to
// small. With limits of 50, 20, 10 and 2, an army of 20 is LARGE and an army of 1 is INDIVIDUAL.
SFXListener::SFXTeamSize SFXListener::GetTeamSize(int numTeamMembers) const {
    if (numTeamMembers >= m_xLargeTeamNum) return SFXTeamSize::XLARGE;
    if (numTeamMembers >= m_largeTeamNum) return SFXTeamSize::LARGE;
    if (numTeamMembers >= m_medTeamNum) return SFXTeamSize::MEDIUM;
    return numTeamMembers >= m_smallTeamNum ? SFXTeamSize::SMALL : SFXTeamSize::INDIVIDUAL;
}

void SFXListener::OnCreate() {
    UpgradeManager::UpgradeUpgraded.Subscribe(*this, &SFXListener::OnUpgraded);
    GameplayEvents::UpgradeZoomInStart.Subscribe(*this, [] { Vexlin::PlayOneShotSFX(Vexlin::Sounds().NewWeapon); });
    GameplayEvents::BattleStart.Subscribe(*this, &SFXListener::OnBattleStart);
    GameplayEvents::RoundOver.Subscribe(*this, &SFXListener::OnRoundOver);
    GameplayEvents::FinalBlow.Subscribe(*this, [] { Vexlin::PlayOneShotSFX(Vexlin::Sounds().BattleEndSound); });
}

void SFXListener::OnUpgraded(const std::string& name) {
    const AudioSoundList& sounds = Vexlin::Sounds();
    if (name == "Upgrade.ArmySize") {
        Vexlin::PlayOneShotSFX(RandomClip(sounds.UpgradeArmyEffects));
    } else if (name == "Upgrade.Weapon") {
        // The first purchase of a weapon level gets a zoom, with a sound of its own.
        const auto zoomed = Vexlin::GetList<int>(BucketGameplay::UPGRADE_ZOOM_IN);
        // Any count above zero will do, so a level listed twice changes nothing.
        if (std::ranges::count(zoomed, ProjectUpgradeManager::GetWeaponLevel())) {
            Vexlin::PlayOneShotSFX(sounds.UpgradeWeapon);
        }
    } else if (name == "Upgrade.OfflineEarnings") {
        Vexlin::PlayOneShotSFX(sounds.OfflineEarnings);
    }
}

void SFXListener::OnBattleStart() {
    Vexlin::PlayOneShotSFX(Vexlin::Sounds().BattleStartSound);
    const auto charge = CrowdOf(GetTeamSize(ProjectUpgradeManager::GetArmyNumber())).m_charge;
    // The INDIVIDUAL row holds a null member pointer, which must not be applied to the sounds.
    if (charge) Vexlin::PlaySFX(RandomClip(Vexlin::Sounds().*charge));
}

void SFXListener::OnRoundOver(bool hasWon) {
    const int winners = hasWon ? TeamsManager::FRIENDLY_TEAM_ID : TeamsManager::ENEMY_TEAM_ID;
    // Counts the winners still alive, not the army that set out: if 3 of 30 survive, the cheer is
    // that of a group of 3.
    const Crowd& crowd = CrowdOf(GetTeamSize(TeamsManager::Instance()->TeamLivingCount(winners)));
    Vexlin::PlayOneShotSFX(RandomClip(Vexlin::Sounds().*crowd.m_celebrate));
}
