/*
 * Records in the save what a fight owes, and clears it once paid. Keep replaces the earlier
 * record; PayAtStart turns a leftover one into coins and a key.
 */
#include "game/progress/unpaid_reward.h"

#include "core/facade/vexlin.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"

namespace {

using Keys = BucketGameplaySubmodule;

void Forget(VXCore::SaveKey key) {
    VXCore::Keystone::Instance().Core().DeleteKey(key);
}

} // namespace

void UnpaidReward::Keep(int64_t coins, bool key) {
    Vexlin::SetLong(Keys::UNPAID_FIGHT_COINS, coins);
    if (key) {
        Vexlin::SetBool(Keys::UNPAID_FIGHT_KEY, true);
    } else {
        // Without this, a key still owed from an earlier fight would be paid with this one.
        KeyGiven();
    }
}

void UnpaidReward::KeyGiven() {
    Forget(Keys::UNPAID_FIGHT_KEY);
}

void UnpaidReward::Settle() {
    Forget(Keys::UNPAID_FIGHT_COINS);
    KeyGiven();
}

void UnpaidReward::PayAtStart() {
    const int64_t coins = Vexlin::GetLong(Keys::UNPAID_FIGHT_COINS, 0);
    if (Vexlin::GetBool(Keys::UNPAID_FIGHT_KEY, false)) PrizeManager::GiveKey();
    // The coins were read above because this deletes them.
    Settle();
    // A damaged value never takes coins away.
    if (coins > 0) SimpleBank::Instance()->AddMoney(coins);
}
