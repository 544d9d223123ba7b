/*
 * Presses an upgrade button twice and follows the effect objects this adds as children until each
 * one expires.
 */
#include "game/widgets/upgrade_button_haptic.h"

#include "battle/gameplay_events.h"
#include "support/engine_test.h"

namespace {

using UpgradePress = EngineTest;

TEST_F(UpgradePress, EachEffectLastsItsOwnSecondAndAZoomHidesThem) {
    engine::Object& button = engine::CreateObject("Button");
    auto& haptic = button.Add<UpgradeButtonHaptic>();
    haptic.m_vfx = [](engine::Object&) {};
    haptic.OnPress();
    RunFor(0.6);
    haptic.OnPress();
    EXPECT_EQ(button.Children().size(), 2u);

    // At 1.2 s the first effect is past its second; the one from 0.6 s lasts until 1.6 s.
    RunFor(0.6);
    ASSERT_EQ(button.Children().size(), 1u);
    GameplayEvents::SendUpgradeZoomInStart();
    EXPECT_FALSE(button.Children()[0]->IsActive());
    RunFor(0.6);
    EXPECT_TRUE(button.Children().empty());
}

} // namespace
