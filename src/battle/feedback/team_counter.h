#pragma once

#include <array>

#include "core/ui/ui_animator.h"
#include "engine/ui/text.h"

/// Shows how many of each team are left, and pulses a number when it drops.
class TeamCounter : public engine::Component {
public:
    static constexpr const char* ANIM_PULSE_BLUE = "ScorePulseBlue";
    static constexpr const char* ANIM_PULSE_RED = "ScorePulseRed";

    engine::Ref<engine::Object> m_activeObject;
    engine::Ref<engine::ui::Text> m_blueTeamCounter;
    engine::Ref<engine::ui::Text> m_redTeamCounter;
    engine::Ref<VXCore::UIAnimator> m_bluePulseAnimator;
    engine::Ref<VXCore::UIAnimator> m_redPulseAnimator;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTeamMemberDied(int team);
    void UpdateUI();

    std::array<int, 2> m_teamMembersAlive{};
};
