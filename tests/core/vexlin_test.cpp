#include "core/facade/vexlin.h"

#include "core/events/ad_events.h"
#include "core/ui/pop_up_base.h"
#include "engine/ui/ui_system.h"
#include "stand_ins/ad_network.h"
#include "support/play_test.h"

namespace {

using stand_ins::AdNetwork;
using VexlinTest = PlayTest;

TEST_F(VexlinTest, AVideoThatCannotBeShownSaysWhyAndPaysNothing) {
    for (const bool online : {true, false}) {
        StartAtHome();
        AdNetwork::Get().SetAnswer(AdNetwork::Answer::NONE);
        platform::Get().m_http.SetOnline(online);
        const int popUpsBefore = VXCore::PopUpBase::NumPopupsActive();
        int fails = 0;
        Vexlin::ShowRewardAd(
            "nowhere", [] { ADD_FAILURE() << "paid"; }, [&] { ++fails; });
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(VXCore::PopUpBase::NumPopupsActive(), popUpsBefore + 1);

        m_game->Wait(0.5);
        const auto texts = engine::World::Get().Use<engine::ui::UiSystem>().VisibleTexts();
        // Offline a pop-up still opens, but it must not blame a lack of ads, hence 0.
        EXPECT_EQ(std::ranges::count(texts, Vexlin::GetLocalisedText("PopupNoConnection.NoAdToShow")), online ? 1 : 0);
    }
}

TEST_F(VexlinTest, AVideoPaysOnlyWhenWatchedYetAlwaysRunsFailAtOnce) {
    enum Ending { WATCHED, SKIPPED, BROKEN, CUT_OFF };
    for (const Ending ending : {WATCHED, SKIPPED, BROKEN, CUT_OFF}) {
        SCOPED_TRACE(ending);
        StartAtHome();
        if (ending == BROKEN) AdNetwork::Get().SetAnswer(AdNetwork::Answer::FAIL);
        // The connection is lost only after the show starts, so this ending differs from having no
        // video at all.
        const auto cut =
            VXAds::AdEvents::AdStartedShow.Listen([&] { platform::Get().m_http.SetOnline(ending != CUT_OFF); });
        int paid = 0, fails = 0;
        Vexlin::ShowRewardAd(
            "test", [&] { ++paid; }, [&] { ++fails; });
        // Fail has already run although the video may still pay, so it does not mean the reward is
        // lost.
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(paid, 0);

        if (ending == SKIPPED) Tap("AdSkipButton");
        m_game->Wait(7);
        EXPECT_EQ(paid, ending == WATCHED);
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(drive::IsShowing("PopUpInfo"), ending == CUT_OFF);
    }
}

} // namespace
