#pragma once

#include <cstdint>

/// The coins of a fight, fixed in the frame of its final blow.
struct FightReward {
    /// Before a loss takes its share, as the game-over statistics report them.
    int64_t m_earned = 0;
    /// What the results screen shows and its buttons pay.
    int64_t m_paid = 0;
    /// The fights won before this one.
    int m_fightsWonBefore = 0;
};

/// The reward of the last fight until one of the results screen's buttons pays it. It waits in the save beside the
/// coins and keys that it becomes, so that a game ended before that still pays it once: at the next start, at its
/// plain amount.
class UnpaidReward {
public:
    /// A key fight owes its key as well.
    static void Keep(int64_t coins, bool key);
    static void KeyGiven();
    /// A button has paid it.
    static void Settle();
    /// Pays what the last run left unpaid, before the start screen shows the coins.
    static void PayAtStart();
};
