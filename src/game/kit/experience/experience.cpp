/*
 * Keeps a player's level and XP, and lets the manager announce and save each gain.
 */
#include "game/kit/experience/experience.h"

#include <algorithm>

#include "game/progress/economy_math.h"
#include "platform/platform.h"

void Experience::OnCreate() {
    // Progress already restored by ExperienceManager must not be reset.
    if (!m_initialized) Init(0, 0);
}

void Experience::Init(int level, int currentXP) {
    m_level = std::max(0, std::min(level, MaxLevel() - 1));
    m_currentXP = currentXP;
    m_initialized = true;
}

bool Experience::GiveXP(int xp) {
    m_currentXP = economy::Add(m_currentXP, xp);
    if (IsLastLevel() || m_currentXP < TargetOf(m_level)) return false;
    // Must come before the level rises, as the target is the old level's: 130 XP against 100
    // carries 30 over.
    if (!m_accumulativeXP) m_currentXP -= TargetOf(m_level);
    ++m_level;
    return true;
}

float Experience::CurrentXPNormalized() const {
    // With accumulative targets of 100 and 250, 175 XP at level 1 gives 75 / 150, a half-full bar.
    const auto from = static_cast<float>(m_accumulativeXP ? TargetOf(m_level - 1) : 0);
    const float span = static_cast<float>(TargetOf(m_level)) - from;
    if (span <= 0) return 1;
    const float fraction = (static_cast<float>(m_currentXP) - from) / span;
    // The last level gains nothing, so its XP may pass the target.
    return IsLastLevel() ? std::min(fraction, 1.0f) : fraction;
}

void ExperienceManager::Init() {
    m_xp = Owner().Get<Experience>();
    if (m_saveBetweenBoots) m_xp->Init(platform::Prefs().GetInt(CURRENT_LEVEL), platform::Prefs().GetInt(CURRENT_XP));
}

void ExperienceManager::GiveXP(int xp) {
    if (m_xp->GiveXP(xp)) {
        // Listeners run before the new level is saved.
        LevelUp.Raise(Level(), m_xp->GetReward(Level()));
        if (m_saveBetweenBoots) platform::Prefs().SetInt(CURRENT_LEVEL, Level());
    }
    XPChanged.Raise(CurrentXPNormalized());
    if (m_saveBetweenBoots) platform::Prefs().SetInt(CURRENT_XP, CurrentXP());
}
