/*
 * Works out the coins for the time away, shows them, and offers either the earnings buttons or a
 * plain continue button. The plain amount is paid in OnContinueButtonPressed, and a watched video
 * adds only the extra.
 */
#include "game/popups/offline_earnings_pop_up.h"

#include "game/progress/economy_math.h"
#include "game/progress/simple_bank.h"
#include "game/upgrades/upgrade_manager.h"

void OfflineEarningsPopUp::Configure(int secondsAway, float coinsPerMinute,
                                     const std::shared_ptr<VXGameSettings::VideoRewardButtonSettings>& buttonSettings) {
    // At 12 coins a minute, 150 seconds count as 2 minutes and pay 24. A negative time away pays
    // 0.
    m_amount = std::max(economy::Multiply(economy::Round<int>(coinsPerMinute), secondsAway / 60), 0);
    m_amountUI->m_text = m_symbol + FormatCoins(m_amount, m_earnedAmountFormat);

    const bool hasButtons = buttonSettings && m_earningsButtons;
    if (m_continueButton) m_continueButton->SetActive(!hasButtons);
    if (m_earningsButtons) m_earningsButtons->Owner().SetActive(hasButtons);
    if (!hasButtons) return;

    using ButtonType = VideoEarningsButtons::ButtonTypePressed;
    const auto onButtonSelection = engine::WhileAlive(*this, [this](ButtonType) { OnContinueButtonPressed(); });
    // The video ends long after this pop-up has gone.
    const auto onVideoSuccess = [amount = int64_t{m_amount}](ButtonType, int multiplier) {
        // Leaves out the plain amount: 100 coins at a multiplier of 3 add 200 here.
        SimpleBank::Instance()->AddMoney(amount * (multiplier - 1));
    };
    m_earningsButtons->Config(m_amount, *buttonSettings, onButtonSelection, onVideoSuccess, false);
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // A second press while the pop-up closes must not pay again.
    if (IsClosing()) return;
    UpgradeManager::Instance()->ResetOfflineTime();
    SimpleBank::Instance()->AddMoney(m_amount);
    Close();
}
