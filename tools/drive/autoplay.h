#pragma once

#include <cstdint>
#include <vector>

#include "drive/driver.h"

namespace drive {

struct Fight {
    int m_level = 0;
    int m_stage = 0;
    bool m_won = false;
    /// Unscaled, from the charge to the last death.
    double m_seconds = 0;
    // Both sides as they stood at the charge.
    int m_army = 0;
    int m_enemies = 0;
    /// The balance once the fight has been collected.
    int64_t m_coins = 0;

    bool operator==(const Fight&) const = default;
};

/// Plays as a tireless player would, by tapping: dismisses pop-ups, buys the cheapest upgrades, fights and collects.
/// With `videos` it takes every video on offer. It ends on the start screen, and fails when the game gets stuck.
std::vector<Fight> Autoplay(Driver& driver, int fights, bool videos);

} // namespace drive
