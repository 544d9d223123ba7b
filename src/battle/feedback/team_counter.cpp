/*
 * Keeps its own count of the living for teams 0 and 1, filled from the teams manager at the start
 * and lowered by one for each death event. The final blow hides the display.
 */
#include "battle/feedback/team_counter.h"

#include "battle/gameplay_events.h"
#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "settings/game_settings.h"

void TeamCounter::OnCreate() {
    GameplayEvents::TeamMemberDied.Subscribe(*this, &TeamCounter::OnTeamMemberDied);
    GameplayEvents::FinalBlow.Subscribe(*this, [this] { m_activeObject->SetActive(false); });
}

void TeamCounter::OnStart() {
    m_activeObject->SetActive(Vexlin::GetGameSettings()->gameplaySettings->battleCounterVisible);
    for (const int team : {0, 1}) m_teamMembersAlive[team] = TeamsManager::Instance()->TeamLivingCount(team);
    UpdateUI();
}

void TeamCounter::OnTeamMemberDied(int team) {
    // The event comes before the manager lowers its count, so asking the manager here would give
    // one too many.
    const int left = --m_teamMembersAlive.at(team);
    UpdateUI();
    // The last death of a team updates the number without a pulse.
    if (left <= 0) return;
    if (team == TeamsManager::FRIENDLY_TEAM_ID) {
        m_bluePulseAnimator->PlayAnimation(ANIM_PULSE_BLUE);
    } else {
        m_redPulseAnimator->PlayAnimation(ANIM_PULSE_RED);
    }
}

void TeamCounter::UpdateUI() {
    m_blueTeamCounter->m_text = std::to_string(m_teamMembersAlive[0]);
    m_redTeamCounter->m_text = std::to_string(m_teamMembersAlive[1]);
}
