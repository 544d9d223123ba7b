#pragma once

#include <cstdint>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

/// The player's coins. Every change is saved and announced.
class SimpleBank : public VXCore::SceneSingleton<SimpleBank> {
public:
    /// With the new balance.
    static inline engine::Event<int64_t> MoneyValueChanged;

    int64_t Money() const { return m_money; }
    bool CanAfford(int64_t cost) const { return m_money >= cost; }
    void AddMoney(int64_t amount);
    /// False, with nothing changed, when the balance is below the cost.
    bool Purchase(int64_t cost);
    void OverrideMoney(int64_t amount);

private:
    void Init() override;

    int64_t m_money = 0;
};
