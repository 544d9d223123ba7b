/*
 * Turns a press into a prize: the chest takes whatever the box hands out next, shows it, and
 * reports back when its opening ends. Config must run first.
 */
#include "game/prizes/prize_box_cell.h"

#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"
#include "game/popups/pop_up_cosmetic_unlock.h"
#include "game/prizes/pop_up_prize_box.h"

void PrizeBoxCell::Config(PopUpPrizeBox& parent) {
    m_parent = parent;
}

void PrizeBoxCell::OnPress() {
    // CanOpenMore has to be asked before OpenNext, which takes a key without being asked again
    // here.
    if (m_isOpen || !m_parent || !m_parent->CanOpenMore()) return;
    m_isOpen = true;
    m_button->m_interactable = false;

    const PopUpPrizeBox::Prize prize = m_parent->OpenNext();
    if (prize.m_topPrize) {
        m_prizeImage->m_bitmap = prize.m_topPrize->displayImage;
        auto* popUp = VXCore::PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::TEMPLATE_NAME);
        if (popUp) popUp->Config(*prize.m_topPrize, {}, true, false);
        Vexlin::PlayOneShotSFX(Vexlin::Sounds().PrizeBoxTopReward);
    } else {
        m_prizeAmount->m_text = std::to_string(prize.m_coins);
        Vexlin::PlayOneShotSFX(Vexlin::Sounds().PrizeBoxCoins);
    }

    const auto opened = engine::WhileAlive(*m_parent, &PopUpPrizeBox::CellFinishedOpening);
    // The animation runs the callback when it plays; when PlayAnimation returns false it is run
    // here, so the box's count of opening chests still comes down.
    if (!m_anim->PlayAnimation(prize.m_topPrize ? ANIM_TOP_PRIZE_OPEN : ANIM_CHEST_OPEN, opened)) opened();
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen) return;
    m_anim->PlayAnimation(ANIM_IDLE_SHAKE, [this] { m_anim->PlayAnimation(ANIM_DEFAULT); });
}
