#include "core/facade/vexlin.h"

#include "core/ui/pop_up_base.h"
#include "engine/ui/ui_system.h"
#include "support/game_test.h"

namespace {

using VexlinTest = GameTest;

TEST_F(VexlinTest, AVideoThatCannotBeShownSaysWhyAndPaysNothing) {
    for (const bool online : {true, false}) {
        Start();
        platform::Get().m_http.SetOnline(online);
        const int popUpsBefore = VXCore::PopUpBase::NumPopupsActive();
        int fails = 0;
        Vexlin::ShowRewardAd(
            "nowhere", [] { ADD_FAILURE() << "paid"; }, [&] { ++fails; });
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(VXCore::PopUpBase::NumPopupsActive(), popUpsBefore + 1);

        for (int i = 0; i < 30; ++i) engine::World::Get().Frame(1.0 / 60);
        const auto texts = engine::World::Get().Use<engine::ui::UiSystem>().VisibleTexts();
        EXPECT_EQ(std::ranges::count(texts, Vexlin::GetLocalisedText("PopupNoConnection.NoAdToShow")), online ? 1 : 0);
    }
}

} // namespace
