#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/pop_up_base.h"
#include "engine/ui/graphic.h"
#include "game/prizes/prize_box_cell.h"
#include "game/prizes/prize_box_key_cell.h"
#include "game/prizes/prize_manager.h"

/// One visit to the prize box: three keys for nine chests, and three more for each of two videos. Everything won is
/// paid when the visit closes.
class PopUpPrizeBox : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr std::string_view ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;

    struct Prize {
        int m_coins = 0;
        std::optional<CosmeticData> m_topPrize;
    };

    /// When the pop-up is destroyed.
    static inline engine::Event<> PopUpClosed;
    static bool IsShowing() { return static_cast<bool>(s_showing); }

    engine::Template m_cell;
    engine::Template m_key;
    engine::Ref<engine::Object> m_cellGrid;
    engine::Ref<engine::Object> m_keyGrid;
    /// Shown while there are keys to spend.
    engine::Ref<engine::Object> m_hint;
    engine::Ref<engine::Object> m_moreKeys;
    engine::Ref<VXCore::UIAnimator> m_moreKeysAnim;
    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::ui::Image> m_bestUnlock;
    /// Shown when no cosmetic is left to win.
    engine::BitmapPtr m_bestFallback;

    void Config(const PrizeManager::Prizes& unlocks);
    bool AllowHardBackButtonPress() const override { return false; }

    bool CanOpenMore() const { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK && !IsClosing(); }
    /// Spends a key on the next prize. The chest then owes a call of `CellFinishedOpening`.
    Prize OpenNext();
    void CellFinishedOpening() { --m_cellsWaitingToOpenFinish; }
    void SetUnlockID(std::string clientID) { m_clientIDOfUnlock = std::move(clientID); }
    void AddToPrizeMoney(int amount);

    void OnMoreKeysPressed();
    void OnClosePrizePopUpPressed();

private:
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int MAX_CELLS_CAN_UNLOCK = PrizeManager::NUMBER_OF_PRIZES;
    // Seconds
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr float CLOSE_DELAY = 2;

    void OnDestroy() override;

    bool IsTopPrizeDue() const;
    void OnVideoWatched();
    engine::Routine WiggleChests();
    engine::Routine ChestsToFinishOpening();
    engine::Routine OfferMoreKeys();
    engine::Routine CloseByItself();

    static inline engine::Ref<PopUpPrizeBox> s_showing;

    PrizeManager::Prizes m_unlocks{};
    std::vector<engine::Ref<PrizeBoxCell>> m_cells;
    std::vector<engine::Ref<PrizeBoxKeyCell>> m_keys;
    /// Chests opened so far.
    int m_unlockIndex = 0;
    /// The next key to use; -1 when none is left.
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    int m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    engine::RoutineHandle m_closeDelay;
};
