/*
 * Starts the counter at the bank's balance, then hands it each new balance that the bank
 * announces.
 */
#include "game/widgets/coin_widget.h"

#include <algorithm>

#include "game/progress/simple_bank.h"

void CoinWidget::OnStart() {
    SimpleBank::MoneyValueChanged.Subscribe(*this, [this](int64_t money) { SetValue(money, true); });
    SetValue(SimpleBank::Instance()->Money(), false);
    // A speed set below 1 is raised to 1.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
}

void CoinWidget::Show(int64_t value) {
    m_currentMoney->m_text = m_currencyPrefix + std::to_string(value) + m_currencySuffix;
}
