/*
 * Asks for an interstitial ad and checks when the waiting game flow is let go on. Each request
 * carries a number that its callback appends to a shared list, so the list shows which requests
 * continued, in what order and how often. An ad becomes due once the clocks have been moved past
 * the delays; without that the flow continues at once.
 */
#include "game/hooks/interstitial_manager.h"

#include "content/ui/motion.h"
#include "game/hooks/ad_locations.h"
#include "game/popups/popup_clear_interstitial.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterstitialTest : public PlayTest {
protected:
    InterstitialTest() { StartAtHome(); }

    /// Lets every start delay and cooldown of the ads run out.
    void MakeAnAdDue() {
        constexpr double AN_HOUR = 3600;
        // Both the engine's time and the platform's clock move, so a delay runs out whichever of
        // them it is measured by.
        engine::Time().m_real += AN_HOUR;
        platform::Get().m_clock.Shift(AN_HOUR);
        m_game->Wait(1);
    }
    void Ask(int request) {
        InterstitialManager::Instance()->TryShowAd(AdLocations::BEFORE_RESULTS,
                                                   [this, request] { m_continued.push_back(request); });
    }

    std::vector<int> m_continued;
};

TEST_F(InterstitialTest, WithNoAdTheFlowGoesOnAtOnceAndNothingCoversTheGame) {
    Ask(1);
    EXPECT_THAT(m_continued, ElementsAre(1));
    m_game->Wait(1);
    EXPECT_THAT(drive::PopUpNames(), IsEmpty());
}

TEST_F(InterstitialTest, TheFlowWaitsBehindAClearPopUpUntilTheAdIsClosed) {
    MakeAnAdDue();
    Ask(1);
    m_game->Until("AdCloseButton");
    EXPECT_THAT(drive::PopUpNames(), ElementsAre("PopupClearInterstitial"));
    EXPECT_THAT(m_continued, IsEmpty());

    Tap("AdCloseButton");
    m_game->Until("PlayButton", 5);
    EXPECT_THAT(m_continued, ElementsAre(1));
}

TEST_F(InterstitialTest, TheBackKeyLetsTheFlowGoOnOnceWhileTheAdIsUp) {
    MakeAnAdDue();
    Ask(1);
    m_game->Until("PopupClearInterstitial");
    // Back releases the flow while the ad is still up. Closing the ad afterwards must not call the
    // callback again, which would show as a second 1 in the list.
    m_game->Back();
    EXPECT_THAT(m_continued, ElementsAre(1));

    Tap("AdCloseButton");
    m_game->Until("PlayButton", 5);
    EXPECT_THAT(m_continued, ElementsAre(1));
}

// An interstitial that the game draws itself is a pop-up; a cover over it would put its close out of reach.
TEST_F(InterstitialTest, NoCoverComesOverAPopUpThatIsAlreadyShowing) {
    Tap("SettingsButton");
    m_game->Until("PopUpSettings");
    MakeAnAdDue();
    Ask(1);
    m_game->Until("AdCloseButton");
    m_game->Wait(1);
    EXPECT_THAT(drive::PopUpNames(), ElementsAre("PopUpSettings"));

    Tap("AdCloseButton");
    m_game->Wait(1);
    EXPECT_THAT(m_continued, ElementsAre(1));
    Tap("CloseButton");
    m_game->Until("PlayButton", 5);
}

TEST_F(InterstitialTest, ALateCloseOfAnEarlierPopUpLeavesALaterRequestWaiting) {
    auto& templates = engine::World::Get().m_templates;
    // Gives the pop-up a closing animation of three seconds, so that the first one is still on its
    // way out when the second request is made.
    templates.Add(std::string(PopupClearInterstitial::TEMPLATE_NAME), [](engine::Object& root) {
        root.Add<PopupClearInterstitial>();
        content::Animate(root, {{"Idle", engine::Clip()}, {VXCore::PopUpBase::ANIM_OUTRO, engine::Clip(3)}});
    });
    MakeAnAdDue();
    Ask(1);
    Tap("AdCloseButton");
    ASSERT_TRUE(m_game->RunUntil([&] { return !m_continued.empty(); }, 5));

    MakeAnAdDue();
    Ask(2);
    // Longer than the three-second outro, so the first pop-up finishes closing within this wait.
    // The list must still hold just 1, as the second ad has not been closed.
    m_game->Wait(4);
    EXPECT_THAT(m_continued, ElementsAre(1));
}

} // namespace
