/*
 * Holds the coin balance; after loading, changes go through OverrideMoney, which saves before it
 * announces.
 */
#include "game/progress/simple_bank.h"

#include "core/facade/vexlin.h"
#include "game/progress/economy_math.h"
#include "game/save/game_buckets.h"

void SimpleBank::Init() {
    m_money = Vexlin::GetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0);
    MoneyValueChanged.Raise(m_money);
}

void SimpleBank::AddMoney(int64_t amount) {
    OverrideMoney(economy::Add(m_money, amount));
}

bool SimpleBank::Purchase(int64_t cost) {
    if (!CanAfford(cost)) return false;
    // A negative cost counts as 0, so it cannot add coins. The sum stops at the range's ends.
    AddMoney(-std::max<int64_t>(cost, 0));
    return true;
}

void SimpleBank::OverrideMoney(int64_t amount) {
    m_money = amount;
    Vexlin::SetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, m_money);
    MoneyValueChanged.Raise(m_money);
}
