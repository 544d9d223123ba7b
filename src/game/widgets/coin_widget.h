#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"

/// The coin counter, which counts towards each new balance.
class CoinWidget : public engine::Component {
public:
    /// A new target first completes any count in progress.
    void SetValue(int64_t newValue, bool animate);

    engine::Ref<engine::ui::Text> m_currentMoney;
    std::string m_currencySuffix;
    std::string m_currencyPrefix;
    /// Each step covers the remaining distance divided by this.
    int m_valueInterpSpeed = 4;
    /// Seconds between steps.
    float m_valueDelay = 0.03f;

private:
    void OnStart() override;
    void OnEnable() override { Run(Count()); }
    void OnDisable() override { StopAllRoutines(); }

    engine::Routine Count();
    void Show(int64_t value);

    int64_t m_value = 0;
    int64_t m_followValue = 0;
};
