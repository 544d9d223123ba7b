/*
 * Checks the debugging aids: the printer that turns a table into indented text, the assertion
 * pop-ups and the debug menu. The pop-ups are read and pressed through the UI system, as a player
 * would, and they share the world's time scale with the game.
 */
#include "core/debug/assert_manager.h"
#include "core/debug/debug_menu.h"
#include "core/debug/debugger.h"
#include "core/debug/shared_systems.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace {

using namespace VXCore;

static_assert(SharedSystems::CLIENT_AB == 42);

TEST(Debugger, PrintsATableOneEntryALine) {
    EXPECT_EQ(Debugger::ServerObjectAsString({}), "\n{\n}");
    // The table holds a null, a nested table and a list, as each is laid out differently: a nested
    // table opens on a line of its own, and a number in a list is printed in quotes.
    const json::Table table{{"a", nullptr}, {"b", json::Table{{"c", "text"}}}, {"d", json::List{1, json::Table()}}};
    EXPECT_EQ(
        Debugger::ServerObjectAsString(table),
        "\n{\n\t\"a\" : null,\n\t\"b\" : \n\t{\n\t\t\"c\" : \"text\"\n\t},\n\t\"d\": [\n\t\t\"1\",\n\t\t{\n\t\t}]\n}");
}

class DebugTest : public EngineTest {
protected:
    engine::ui::UiSystem& Ui() { return m_world->Use<engine::ui::UiSystem>(); }

    void Tap(std::string_view name) {
        const auto buttons = Ui().VisibleButtons();
        const auto button = std::ranges::find(buttons, name, &engine::ui::VisibleButton::m_name);
        ASSERT_NE(button, buttons.end());
        Send({platform::InputEvent::Type::POINTER_DOWN, button->m_centre});
        Send({platform::InputEvent::Type::POINTER_UP, button->m_centre});
    }
};

TEST_F(DebugTest, AssertionsShowOneAtATimeWithTimeStopped) {
    AssertManager asserts;
    engine::Time().m_scale = 0.5f;
    // The repeated message is queued once, so IGNORE leads straight on to the second.
    for (const char* message : {"first", "first", "second"}) asserts.HandleError("CORE", message);
    EXPECT_THAT(Ui().VisibleTexts(), testing::ElementsAre("ASSERT", "CORE\nfirst", "IGNORE", "CLOSE"));

    Tap("IGNORE");
    EXPECT_THAT(Ui().VisibleTexts(), testing::Contains("CORE\nsecond"));
    EXPECT_EQ(engine::Time().m_scale, 0);

    Tap("CLOSE");
    asserts.HandleError("CORE", "first");
    EXPECT_THAT(Ui().VisibleTexts(), testing::IsEmpty());
    // The scale comes back as the 0.5 set above and not as 1, so the pop-up must remember what it
    // stopped.
    EXPECT_EQ(engine::Time().m_scale, 0.5f);
}

TEST_F(DebugTest, ADebugMenuRemovesItself) {
    const engine::Ref<engine::Object> menu = engine::CreateObject("Menu").Add<VXDebug::VexlinDebugMenu>().Owner();
    Frames();
    EXPECT_FALSE(menu);
}

} // namespace
