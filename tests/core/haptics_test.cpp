/*
 * Counts the pulses that haptics send to the platform for single triggers, bursts and button
 * presses. Build sets up the save data, the core keystone, the manager and then the haptics
 * keystone, each needing the ones before it, and the tests work through the access object that it
 * returns.
 */
#include "core/facade/vexlin.h"
#include "core/haptics/haptics_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

using namespace VXCore;
using VXHaptics::HapticsManager;
using VXHaptics::HapticType;

class HapticsTest : public EngineTest {
protected:
    const HapticsAccess& Build(int memoryMb = 1024) {
        m_platform->m_device.m_memoryMb = memoryMb;
        m_save.Initialise(nullptr);
        Keystone::Instance().InitialiseCoreKeystone({&m_save});
        auto& manager = engine::CreateObject("Haptics").Add<HapticsManager>();
        manager.Initialise();
        Keystone::Instance().InitialiseHapticsKeystone({manager});
        return Keystone::Instance().Haptics();
    }

    // Counts every recorded platform call and clears the record, so each count starts from the
    // last.
    size_t TakePulses() { return m_platform->m_calls.Take().size(); }

    SaveDataManager m_save;
};

TEST_F(HapticsTest, ASmallDeviceNeverPulses) {
    const HapticsAccess& haptics = Build(1023);
    haptics.Trigger(HapticType::HEAVY);
    EXPECT_FALSE(haptics.GetSupported());
    // Lack of support leaves the player's own switch on.
    EXPECT_TRUE(haptics.GetEnabled());
    EXPECT_EQ(TakePulses(), 0u);
}

TEST_F(HapticsTest, ABurstFollowsItsClockAndTheSwitch) {
    const HapticsAccess& haptics = Build();
    engine::Time().m_scale = 0;
    // The last argument puts the burst on unscaled time, so all three pulses come although the
    // game is stopped.
    haptics.TriggerBurst(3, 0.2f, HapticType::LIGHT, true);
    RunFor(1);
    EXPECT_EQ(TakePulses(), 3u);

    haptics.TriggerBurst(3, 0.2f);
    RunFor(1);
    // The first pulse is sent at once; the other two wait for game time, which stands still. Once
    // it runs again they fall due, but the switch is off by then.
    EXPECT_EQ(TakePulses(), 1u);
    haptics.SetEnabled(false);
    engine::Time().m_scale = 1;
    RunFor(1);
    EXPECT_EQ(TakePulses(), 0u);
}

TEST_F(HapticsTest, APressOnAButtonPulsesOnceUnlessItIsTagged) {
    Build();
    engine::Object& button = engine::CreateObject("Canvas").Add<engine::ui::Canvas>().Owner().AddChild("Button");
    button.Add<engine::ui::Button>();
    const auto tap = [&] {
        Send({platform::InputEvent::Type::POINTER_DOWN, {100, 100}});
        // Holding the button for a few frames shows that the pulse belongs to the press and is not
        // repeated.
        Frames(3);
        Send({platform::InputEvent::Type::POINTER_UP, {100, 100}});
        return TakePulses();
    };
    EXPECT_EQ(tap(), 1u);
    button.m_tag = "DontTriggerHaptic";
    EXPECT_EQ(tap(), 0u);
    button.m_tag = "";
    button.SetActive(false);
    EXPECT_EQ(tap(), 0u);
}

} // namespace
