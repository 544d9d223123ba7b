#include "game/widgets/coin_widget.h"

#include <fmt/format.h>

#include "game/progress/economy_math.h"
#include "game/progress/simple_bank.h"

void CoinWidget::OnStart() {
    SimpleBank::MoneyValueChanged.Subscribe(*this, [this](int64_t money) { SetValue(money, true); });
    SetValue(SimpleBank::Instance()->Money(), false);
}

void CoinWidget::SetValue(int64_t newValue, bool animate) {
    Show(!animate ? newValue : newValue == m_value ? m_followValue : m_value);
    m_value = newValue;
}

engine::Routine CoinWidget::Count() {
    while (true) {
        if (m_followValue != m_value) {
            const int64_t remaining = economy::Add(m_value, economy::Multiply<int64_t>(m_followValue, -1));
            const int64_t step = remaining / std::max(m_valueInterpSpeed, 1);
            Show(m_followValue + (step != 0 ? step : m_value > m_followValue ? 1 : -1));
        }
        co_await engine::Seconds(m_valueDelay);
    }
}

void CoinWidget::Show(int64_t value) {
    m_followValue = value;
    m_currentMoney->m_text = fmt::format("{}{}{}", m_currencyPrefix, value, m_currencySuffix);
}
