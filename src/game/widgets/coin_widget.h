#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/kit/widgets/counting_widget.h"

/// The coin counter, which counts towards each new balance.
class CoinWidget : public VXGameplay::CountingWidget {
public:
    engine::Ref<engine::ui::Text> m_currentMoney;
    std::string m_currencySuffix;
    std::string m_currencyPrefix;

private:
    void OnStart() override;
    void Show(int64_t value) override;
};
