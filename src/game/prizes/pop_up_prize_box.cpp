/*
 * Runs a visit to the prize chests, which are opened with keys. OpenNext hands out the next prize
 * and spends a key; the last key starts either the offer of more keys or the automatic close, and
 * a watched video refills the keys and cancels what was pending. Winnings only add up in memory
 * until OnClosePrizePopUpPressed pays and saves them.
 */
#include "game/prizes/pop_up_prize_box.h"

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/progress/economy_math.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "platform/platform.h"

namespace {

using Keys = BucketGameplaySubmodule;

void AddToSaved(const char* key, int amount) {
    Vexlin::SetInt(key, economy::Add(Vexlin::GetInt(key, 0), amount));
}

} // namespace

void PopUpPrizeBox::Config(const PrizeManager::Prizes& unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = unlocks;
    const auto best = PrizeManager::GetNextUnlock();
    m_bestUnlock->m_bitmap = best ? best->displayImage : m_bestFallback;

    for (int i = 0; i < NUMBER_OF_CELLS; ++i) {
        engine::Object& chest = engine::Instantiate(m_cell, m_cellGrid.Get());
        chest.m_name = "Chest" + std::to_string(i);
        m_cells.emplace_back(chest.Get<PrizeBoxCell>())->Config(*this);
    }
    for (int i = 0; i < NUMBER_OF_KEYS; ++i) {
        m_keys.emplace_back(engine::Instantiate(m_key, m_keyGrid.Get()).Get<PrizeBoxKeyCell>());
    }
    s_showing = this;
    Run(WiggleChests());
}

PopUpPrizeBox::Prize PopUpPrizeBox::OpenNext() {
    Prize prize;
    if (IsTopPrizeDue()) prize.m_topPrize = PrizeManager::GetNextUnlock();
    // A top prize that is due but has nothing left to unlock falls through to coins.
    if (prize.m_topPrize) {
        SetUnlockID(prize.m_topPrize->clientID);
    } else {
        prize.m_coins = m_unlocks[m_unlockIndex];
        AddToPrizeMoney(prize.m_coins);
    }
    // Moves on for a top prize too, so the coins listed at that place are passed over: a cosmetic
    // at index 3 is followed by the coins of index 4.
    ++m_unlockIndex;
    ++m_cellsWaitingToOpenFinish;

    // Keys are spent from the last to the first, and -1 means that none is left. The caller must
    // not open a chest in that state.
    m_keys[m_keyIndex--]->UseKey();
    if (m_keyIndex < 0) {
        m_hint->SetActive(false);
        m_closeButton->SetActive(false);
        // The handle is kept so that OnVideoWatched can stop the routine.
        m_closeDelay = Run(m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS ? OfferMoreKeys() : CloseByItself());
    }
    return prize;
}

void PopUpPrizeBox::AddToPrizeMoney(int amount) {
    m_prizeMoney = economy::Add(m_prizeMoney, amount);
}

bool PopUpPrizeBox::IsTopPrizeDue() const {
    // One visit gives at most one cosmetic.
    if (!m_clientIDOfUnlock.empty()) return false;
    const int emptyVisits = Vexlin::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
    // Enough visits without a cosmetic make it due at once; otherwise it waits for its position
    // among the chests.
    return emptyVisits >= PrizeManager::Settings()->forceCosmeticAfterX ||
           PrizeManager::GetTopPrizePosition() == m_unlockIndex;
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (IsClosing()) return;
    // Before the request, so that a video which ends at once has the last word.
    m_closeButton->SetActive(true);
    Vexlin::ShowRewardAd(PrizeManager::Settings()->adLocation,
                         engine::WhileAlive(*this, &PopUpPrizeBox::OnVideoWatched));
}

void PopUpPrizeBox::OnVideoWatched() {
    // Keys in hand mean that the refill has already happened, so a late or repeated callback is
    // ignored.
    if (IsClosing() || m_keyIndex >= 0) return;
    // Left running, the offer would bring the close button back in the middle of the new round.
    m_closeDelay.Stop();
    ++m_numberOfRewardVideosWatched;
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_hint->SetActive(true);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const auto& key : m_keys) key->ShowKey();
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    if (IsClosing()) return;
    AddToSaved(Keys::PRIZE_BOX_CURRENT_INDEX, m_unlockIndex);
    SimpleBank::Instance()->AddMoney(m_prizeMoney);
    // This counter feeds IsTopPrizeDue: a visit without a cosmetic raises it, and one with a
    // cosmetic starts it again from 0.
    if (m_clientIDOfUnlock.empty()) {
        AddToSaved(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 1);
    } else {
        Vexlin::SetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        CosmeticManager::Instance()->UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
    using namespace VXAnalytics;
    // The first set of keys counts as an attempt, so two watched videos are sent as 3.
    VXCore::Keystone::Instance().Analytics().SendEvent(Events::PRIZE_SCREEN,
                                                       {{Params::ATTEMPTS, m_numberOfRewardVideosWatched + 1},
                                                        {Params::CURRENCY_EARNED, m_prizeMoney},
                                                        {Params::COSMETIC_ID, m_clientIDOfUnlock}});
    AddToSaved(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 1);
    Vexlin::SetInt(Keys::PRIZE_BOX_KEYS, 0);
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    // Another prize box may have taken the place since, and its entry must stay.
    if (s_showing == this) s_showing = nullptr;
    if (!engine::World::Get().IsEnding()) PopUpClosed.Raise();
    PopUpBase::OnDestroy();
}

engine::Routine PopUpPrizeBox::WiggleChests() {
    while (true) {
        co_await engine::Seconds(TIME_BETWEEN_WIGGLES);
        platform::Rng().Pick(m_cells)->Wiggle();
    }
}

engine::Routine PopUpPrizeBox::ChestsToFinishOpening() {
    while (m_cellsWaitingToOpenFinish > 0) co_await engine::NextFrame();
}

engine::Routine PopUpPrizeBox::OfferMoreKeys() {
    const auto delay = VXCore::TimeUtils::WholeSeconds(PrizeManager::Settings()->timeBeforeNoThanksAppears);
    // Waits for the chests, so that the offer does not appear while one is still opening.
    co_await ChestsToFinishOpening();
    m_moreKeys->SetActive(true);
    m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
    co_await engine::Seconds(delay);
    m_closeButton->SetActive(true);
}

engine::Routine PopUpPrizeBox::CloseByItself() {
    co_await ChestsToFinishOpening();
    co_await engine::Seconds(CLOSE_DELAY);
    OnClosePrizePopUpPressed();
}
