/*
 * Checks the stack of screens through a single string, such as (A)B, which lists the canvas's
 * children in draw order with the inactive ones in brackets. Requests go to the shared screen
 * manager, and a frame is run to settle them before the string is built.
 */
#include "game/screens/screen_manager.h"

#include "support/engine_test.h"

namespace {

class ScreenStackTest : public EngineTest {
protected:
    ScreenStackTest() {
        m_screens.SetRootCanvas(&m_canvas.Add<engine::ui::Canvas>());
        for (const std::string name : {"A", "B", "C"}) {
            m_world->m_templates.Add("Screens/" + name, [](engine::Object& root) { root.Add<UI::Screen>(); });
        }
    }

    /// The screens in draw order, a covered one in brackets.
    std::string Picture() {
        Frames();
        std::string picture;
        for (const engine::Object* screen : m_canvas.Children()) {
            picture += screen->IsActive() ? screen->m_name : "(" + screen->m_name + ")";
        }
        return picture;
    }

    engine::Object& m_canvas = engine::CreateObject("Canvas");
    UI::ScreenManager& m_screens = *UI::ScreenManager::Instance();
};

TEST_F(ScreenStackTest, PushCoversPopUncoversAndReplaceDestroys) {
    m_screens.PushScreen("Screens/A");
    m_screens.PushScreen("Screens/B");
    EXPECT_EQ(Picture(), "(A)B");
    // The flag puts C under the covered B in draw order, though C is the current screen.
    m_screens.PushScreen("Screens/C", true);
    EXPECT_EQ(Picture(), "(A)C(B)");
    m_screens.GetCurrentScreen()->OnBackPressed();
    EXPECT_EQ(Picture(), "(A)B");
    m_screens.ReplaceScreen("Screens/C");
    EXPECT_EQ(Picture(), "(A)C");
    m_screens.PushScreen("Screens/A");
    // Level 1 is the middle of A, C, A: B takes its place and the screen above it goes.
    m_screens.ReplaceScreenAtStackLevel("Screens/B", 1);
    EXPECT_EQ(Picture(), "(A)B");
    m_screens.ReplaceAllScreens("Screens/C");
    EXPECT_EQ(Picture(), "C");
    EXPECT_EQ(m_screens.GetScreenStackCount(), 1);
}

TEST_F(ScreenStackTest, ABadRequestNeverLeavesThePlayerWithoutAScreen) {
    // Popping an empty stack does nothing, replacing on one works as a push, and the last screen
    // can't be popped. A failed replacement returns null and leaves A standing.
    m_screens.PopScreen();
    m_screens.ReplaceScreen("Screens/A");
    m_screens.PopScreen();
    EXPECT_EQ(m_screens.ReplaceScreen("Screens/Unknown"), nullptr);
    EXPECT_EQ(m_screens.ReplaceScreen([](engine::Object&) {}), nullptr);
    EXPECT_EQ(Picture(), "A");
}

} // namespace
