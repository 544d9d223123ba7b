#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/progress/unpaid_reward.h"
#include "game/screens/screen.h"
#include "game/widgets/video_earnings_buttons.h"

class PrizeBoxKeyCell;

/// The results of a fight: pays its coins, gives a key when one is due, and moves the game on.
class LevelCompleteScreen : public UI::Screen {
public:
    enum class LevelCompleteStatus { PIP_FAIL, PIP_WIN, LEVEL_COMPLETE };
    using ButtonType = VideoEarningsButtons::ButtonTypePressed;

    static constexpr std::string_view ANIM_LEVELWIN_INTRO = "LevelWin-Intro";
    static constexpr std::string_view ANIM_LEVELLOST_INTRO = "LevelLost-Intro";
    static constexpr std::string_view ANIM_STAGECOMPLETE_INTRO = "StageComplete-Intro";
    static constexpr std::string_view ANIM_LEVELWIN_OUTRO = "LevelWin-Outro";
    static constexpr std::string_view ANIM_KEYREWARD_AWARDKEY = "KeyReward-AwardKey";

    /// Shows the reward that the end of the round fixed and kept.
    void Config(LevelCompleteStatus status, const FightReward& reward);
    /// Whether a fight that ended so gives a prize-box key, judged by the level as it stands after the fight.
    static bool IsKeyFight(LevelCompleteStatus status);

    // The first choice that is accepted settles the screen; later presses do nothing.
    void OnCollectPressed() { Choose(ButtonType::COLLECT); }
    void OnDoublePressed() { Choose(ButtonType::DOUBLE); }
    void OnTriplePressed() { Choose(ButtonType::TRIPLE); }

    // Animation events
    void AnimEventTryShowKeyReward();
    void LoadLevelBehindFade();

    std::string GetNiceTryFlavour() const;
    static bool HasInternetConnection() { return VideoEarningsButtons::HasInternetConnection(); }
    static bool CanShowReardAd(const std::string& location) { return VideoEarningsButtons::CanShowReardAd(location); }

    engine::Ref<engine::ui::Text> m_earningsText;
    engine::Ref<VideoEarningsButtons> m_earningsButtons;
    engine::Ref<engine::ui::Text> m_niceTryText;
    std::vector<std::string> m_niceTryKeys;
    std::vector<engine::Ref<PrizeBoxKeyCell>> m_keyCells;
    engine::Ref<VXCore::UIAnimator> m_keyRewardAnim;
    engine::Ref<engine::Object> m_keyRewardHolder;

private:
    void OnStart() override;

    void PresentLoss();
    void PresentWin();
    void PlayIntro(std::string_view name);
    void ShowKeys();
    bool IsKeyFight() const { return IsKeyFight(m_levelCompleteStatus); }
    void Choose(ButtonType type);
    /// A video choice in a key fight: the key arrives first, once a video is sure to show.
    void TryShowAdvertAndKeyAnim(ButtonType type);
    void PlayKeyAnim(ButtonType then);
    void GiveKey(ButtonType then);
    void PassOn(ButtonType type);
    void OnButtonSelection(ButtonType type);
    void Continue(ButtonType type);
    void ContinueInFlow();

    LevelCompleteStatus m_levelCompleteStatus = LevelCompleteStatus::PIP_FAIL;
    int64_t m_moneyEarnt = 0;
    bool m_introAnimFinished = false;
    enum class Key { NOT_GIVEN, ARRIVING, GIVEN } m_key = Key::NOT_GIVEN;
};

/// How the last fight ended; a loss until there has been one.
class PreviousGameStats {
public:
    static void SetStatusOfLastGame(LevelCompleteScreen::LevelCompleteStatus status);
    static LevelCompleteScreen::LevelCompleteStatus GetStatusOfLastGame();
};
