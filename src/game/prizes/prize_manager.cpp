/*
 * Works out the prize box from the settings and the saved counters. The count of visits sets the
 * multiplier of the coin prizes and the opening that brings the top prize, while a saved index
 * sets where in the prize order a visit starts. These lookups only read the save; GiveKey writes
 * to it. Once enough keys are held, TryDoUnlockFlow opens the box and hands it the coins worked
 * out here.
 */
#include "game/prizes/prize_manager.h"

#include <algorithm>

#include "core/facade/vexlin.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/prizes/pop_up_prize_box.h"
#include "game/progress/economy_math.h"
#include "game/save/game_buckets.h"
#include "settings/game_settings.h"

namespace {

using Keys = BucketGameplaySubmodule;

/// Past the end of `order`, its last `repeatLast` entries repeat.
std::optional<int> WrappedEntry(const std::vector<int>& order, int64_t position, int repeatLast) {
    if (order.empty()) return {};
    const int64_t last = std::ssize(order) - 1;
    const int64_t period = std::max(repeatLast, 1);
    // With five entries and a repeatLast of 2, positions 5, 6 and 7 give entries 3, 4 and 3.
    if (position > last) position = last - period + 1 + (position - last - 1) % period;
    // The clamp is needed when repeatLast exceeds the order's length: two entries and a repeatLast
    // of 5 turn position 2 into -3, which becomes entry 0.
    return order[std::clamp<int64_t>(position, 0, last)];
}

int Visits() {
    return Vexlin::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 0);
}

std::optional<CosmeticData> FirstLockedFrom(int start) {
    const CosmeticManager& cosmetics = *CosmeticManager::Instance();
    const auto order = CosmeticManager::SortCosmeticOrder();
    for (size_t i = std::max(start, 0); i < order.size(); ++i) {
        if (cosmetics.IsClientIDValid(order[i]) && !cosmetics.HasUnlockedCosmetic(order[i])) {
            return cosmetics.GetCosmeticFromClientID(order[i]);
        }
    }
    return {};
}

} // namespace

std::shared_ptr<const VXGameSettings::PrizeBoxSettings> PrizeManager::Settings() {
    const auto gameplay = Vexlin::GetGameSettings()->gameplaySettings;
    if (gameplay && gameplay->prizeBoxSettings) return gameplay->prizeBoxSettings;
    return std::make_shared<VXGameSettings::PrizeBoxSettings>();
}

bool PrizeManager::IsEnabled() {
    return Settings()->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) {
    const int64_t every = Settings()->giveKeyEveryX;
    // Level 0 would pass the remainder test, and a step of 0 would divide by zero. With a step of
    // 3, levels 3, 6 and 9 give a key.
    return IsEnabled() && level != 0 && every != 0 && level % every == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level)) return false;
    GiveKey();
    return true;
}

void PrizeManager::GiveKey() {
    Vexlin::SetInt(Keys::PRIZE_BOX_KEYS, economy::Add(GetKeyCount(), 1));
}

int PrizeManager::GetKeyCount() {
    return Vexlin::GetInt(Keys::PRIZE_BOX_KEYS, 0);
}

PrizeManager::Prizes PrizeManager::GetNextUnlocks() {
    const auto settings = Settings();
    // The first visit uses the plain scalar, the third three times it. The count is widened first
    // so that adding 1 cannot overflow.
    const float scale = settings->prizeOrderScalar * static_cast<float>(int64_t{Visits()} + 1);
    int64_t position = Vexlin::GetInt(Keys::PRIZE_BOX_CURRENT_INDEX, 0);
    Prizes prizes;
    for (int& prize : prizes) {
        const int base = WrappedEntry(settings->prizeOrder, position++, settings->repeatLastXPrizeOrder).value_or(0);
        // A half goes to the even number: a scale of 1.5 turns 3 into 4 and 5 into 8.
        prize = economy::Round<int>(scale * static_cast<float>(base));
    }
    return prizes;
}

std::optional<CosmeticData> PrizeManager::GetNextUnlock() {
    return FirstLockedFrom(Vexlin::GetInt(Keys::COSMETIC_UNLOCK_INDEX, 0));
}

bool PrizeManager::HasUnlockedAllItemsInPrizeFlow() {
    // Searches from the start of the order, not from the saved index that GetNextUnlock uses.
    return !FirstLockedFrom(0);
}

std::optional<int> PrizeManager::GetTopPrizePosition() {
    const auto settings = Settings();
    return WrappedEntry(settings->cosmeticUnlockOrder, Visits(), settings->repeatLastCosmeticUnlockOrder);
}

bool PrizeManager::TryDoUnlockFlow(const engine::Action& callback) {
    if (PopUpPrizeBox::IsShowing()) return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        if (auto* box = VXCore::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::TEMPLATE_NAME, callback)) {
            box->Config(GetNextUnlocks());
            return true;
        }
    }
    // Also reached when the pop-up could not be shown, so the caller still moves on.
    if (callback) callback();
    return false;
}
