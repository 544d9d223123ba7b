#pragma once

#include <string>

#include "engine/scene/component.h"

/// Plays the battle's sounds as things happen, with crowds to match the size of the army.
class SFXListener : public engine::Component {
public:
    enum class SFXTeamSize { INDIVIDUAL, SMALL, MEDIUM, LARGE, XLARGE };

    SFXTeamSize GetTeamSize(int numTeamMembers) const;

    // The smallest army of each size.
    int m_xLargeTeamNum = 0;
    int m_largeTeamNum = 0;
    int m_medTeamNum = 0;
    int m_smallTeamNum = 0;

private:
    void OnCreate() override;
    void OnUpgraded(const std::string& name);
    void OnBattleStart();
    void OnRoundOver(bool hasWon);
};
