/*
 * Measures in simulated time when each button of the earnings row appears after Config, for
 * several pairs of delays. Each case builds its own row, steps the engine in small slices while
 * noting the first moment a button is active, and destroys the row again.
 */
#include "game/widgets/video_earnings_buttons.h"

#include "support/engine_test.h"

namespace {

using VideoButtons = EngineTest;
using Buttons = VideoEarningsButtons;

Buttons::ButtonConfig AddButton(engine::Object& row, const std::string& name) {
    engine::Object& visual = row.AddChild(name);
    return {{}, visual.Add<engine::ui::Text>(), visual.Add<engine::ui::Button>(), visual};
}

TEST_F(VideoButtons, TheVideoDelayCountsWholeSecondsAndTheCollectDelayIsInSeconds) {
    struct Case {
        int64_t videoMillis;
        int64_t collectSeconds;
        float overrideSeconds;
        double videoAt;
        double collectAt;
    };
    // 2500 ms counts as 2 s and 999 ms as none. The override replaces the collect delay only when
    // above zero: 1 beats 3, while -1 and 0 leave the setting in force.
    for (const Case& delays : {Case{2500, 3, -1, 2, 3}, {999, 3, 1, 0, 1}, {0, 2, 0, 0, 2}}) {
        engine::Object& row = engine::CreateObject("Row");
        auto& buttons = row.Add<Buttons>();
        buttons.m_doubleButton = AddButton(row, "Double");
        buttons.m_tripleButton = AddButton(row, "Triple");
        buttons.m_collectButton = AddButton(row, "Collect");
        buttons.m_collectButton.m_visual->SetActive(false);

        VXGameSettings::VideoRewardButtonSettings settings;
        settings.doubleTripleButtonDelayTime = delays.videoMillis;
        settings.collectButtonDelayTime = delays.collectSeconds;
        settings.ignoreDoubleTargetShowTriple = 5;
        buttons.Config(10, settings, {}, {}, false, {}, delays.overrideSeconds);

        constexpr double STEP = 0.05;
        double videoShown = -1;
        double collectShown = -1;
        // Looking before stepping lets a button shown by Config itself count as 0. One that never
        // shows keeps -1, which is outside the tolerance of 0.1 s for every case.
        for (double now = 0; now < 4; now += STEP) {
            if (videoShown < 0 && buttons.m_doubleButton.m_visual->IsActive()) videoShown = now;
            if (collectShown < 0 && buttons.m_collectButton.m_visual->IsActive()) collectShown = now;
            RunFor(STEP);
        }
        EXPECT_NEAR(videoShown, delays.videoAt, 2 * STEP) << delays.videoMillis;
        EXPECT_NEAR(collectShown, delays.collectAt, 2 * STEP) << delays.overrideSeconds;
        EXPECT_FALSE(buttons.m_tripleButton.m_visual->IsActive());
        row.Destroy();
    }
}

} // namespace
