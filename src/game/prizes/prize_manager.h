#pragma once

#include <array>
#include <optional>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"
#include "game/cosmetics/cosmetic_data.h"
#include "settings/game_settings.h"

/// The rules of the prize box: which levels give keys, and what its chests hold.
class PrizeManager : public VXCore::SceneSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    /// Coins, in opening order.
    using Prizes = std::array<int, NUMBER_OF_PRIZES>;

    /// A switched-off record when the settings have none.
    static std::shared_ptr<const VXGameSettings::PrizeBoxSettings> Settings();
    static bool IsEnabled();
    static bool WillLevelGiveKey(int level);
    static bool TryGiveKey(int level);
    /// Whatever the level.
    static void GiveKey();
    static int GetKeyCount();

    static Prizes GetNextUnlocks();
    /// The next top prize, while one is left.
    static std::optional<CosmeticData> GetNextUnlock();
    static bool HasUnlockedAllItemsInPrizeFlow();
    /// Which opening of the next visit, from 0, brings the top prize.
    static std::optional<int> GetTopPrizePosition();

    /// Opens the prize box if the player has the keys. `callback` runs when it closes, or at once when the player
    /// has not; it never runs when a box is open already.
    static bool TryDoUnlockFlow(const engine::Action& callback = {});
};
