#pragma once

#include <cstdint>

/// The reward that a results screen shows until one of its buttons pays it. It waits in the save beside the progress
/// that earned it, so that a game ended on that screen still pays it once: at the next start, at its plain amount.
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
