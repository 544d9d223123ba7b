/*
 * Shows a cosmetic and closes by button or, if asked, after a delay; both ways go through Award,
 * which unlocks the item only if Config was told to.
 */
#include "game/popups/pop_up_cosmetic_unlock.h"

#include "core/facade/vexlin.h"
#include "game/cosmetics/cosmetic_manager.h"

void PopUpCosmeticUnlock::Config(const CosmeticData& unlockData, engine::Action closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_clientID = unlockData.clientID;
    m_autoAwardUnlock = awardOnClose;
    m_displayImage->m_bitmap = unlockData.displayImage;
    m_displayName->m_text = Vexlin::GetLocalisedText(unlockData.localKey);
    if (autoClose) Run(CloseByItself(std::move(closeCallback)));
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    Award();
    Close();
}

engine::Routine PopUpCosmeticUnlock::CloseByItself(engine::Action closeCallback) {
    co_await engine::Seconds(CLOSED_DELAY);
    Award();
    // Runs after the award, so that the callback finds the cosmetic already unlocked.
    if (closeCallback) closeCallback();
    Close();
}

void PopUpCosmeticUnlock::Award() const {
    if (m_autoAwardUnlock) CosmeticManager::Instance()->UnlockItemWithClientID(m_clientID, true);
}
