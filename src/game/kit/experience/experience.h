#pragma once

#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

/// One record a player level; there is at least one.
struct ExpData {
    struct LevelData {
        /// The XP at which the next level is reached.
        int nextLevelXP = 0;
        /// Reported when this level is reached.
        int reward = 0;
    };

    std::vector<LevelData> levelData;
};

/// A player level, counted from 0, and the XP towards the next.
class Experience : public engine::Component {
public:
    /// A level outside the table counts as the nearest one in it.
    void Init(int level, int currentXP);
    /// True when that gained a level; one call gains at most one.
    bool GiveXP(int xp);
    /// The current level's, whichever is asked for.
    int GetReward(int /*level*/) const { return m_xpData.levelData.at(m_level).reward; }

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    int MaxLevel() const { return static_cast<int>(m_xpData.levelData.size()); }
    /// How full the bar is; at the last level it fills up to its target and no further.
    float CurrentXPNormalized() const;

    ExpData m_xpData;
    /// XP counts from the start of the game rather than of the level.
    bool m_accumulativeXP = true;

private:
    void OnCreate() override;
    bool IsLastLevel() const { return m_level + 1 >= MaxLevel(); }
    int TargetOf(int level) const { return level < 0 ? 0 : m_xpData.levelData.at(level).nextLevelXP; }

    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
};

/// Announces and saves the changes of the `Experience` on its object.
class ExperienceManager : public VXCore::SceneSingleton<ExperienceManager> {
public:
    static constexpr auto CURRENT_LEVEL = "current_level";
    static constexpr auto CURRENT_XP = "current_xp";

    /// How full the bar now is.
    static inline engine::Event<float> XPChanged;
    /// The new level and its reward.
    static inline engine::Event<int, int> LevelUp;

    void GiveXP(int xp);
    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

    bool m_saveBetweenBoots = false;

private:
    void Init() override;

    engine::Ref<Experience> m_xp;
};
