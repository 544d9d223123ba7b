/*
 * Builds small interfaces on a canvas, sends pointer events and checks what is pressed, hit or
 * drawn. Buttons made by AddButton add their name to m_presses, which gives the tests a record of
 * what fired and in which order. Layout and hit tests are asked of the UI system, and drawn text
 * is measured from the overlay's triangles. Canvas units run upwards and pixels run downwards,
 * with two units to a pixel on the 540 by 960 screen that the tests assume.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using Input = platform::InputEvent::Type;

class UiTest : public EngineTest {
protected:
    UiSystem& Ui() { return m_world->Use<UiSystem>(); }

    static Object& AddCanvas(int sortOrder = 0) {
        Object& object = CreateObject("Canvas");
        object.Add<Canvas>().m_sortOrder = sortOrder;
        return object;
    }

    // The position is an offset in canvas units from the anchor point of the parent.
    static Object& AddBox(Object& parent, std::string name, Vec2 size, Vec2 position = {}, Vec2 at = anchor::CENTRE) {
        Object& object = parent.AddChild(std::move(name));
        object.Add<Rect>().Place(at, position, size);
        return object;
    }

    Button& AddButton(Object& parent, std::string name, Vec2 position = {}, Vec2 at = anchor::CENTRE) {
        Object& object = AddBox(parent, name, {200, 100}, position, at);
        // The name is captured by copy because the press comes long after this call has returned.
        return object.Add<Button>().OnPress(object, [this, name] { m_presses.push_back(name); });
    }

    void Drag(Vec2 from, Vec2 to) {
        Send({Input::POINTER_DOWN, from});
        Send({Input::POINTER_MOVE, to});
        Send({Input::POINTER_UP, to});
    }
    // A click is a drag of no length, so it also sends a move between press and release.
    void Click(Vec2 pixel) { Drag(pixel, pixel); }

    /// The pixels that the overlay's triangles span: the top left and the bottom right.
    std::pair<Vec2, Vec2> DrawnBounds() {
        // The bounds start inside out, so if nothing is drawn the minimum stays above the maximum
        // and a caller can tell.
        Vec2 min(1e9f), max(-1e9f);
        for (const auto& vertex : Ui().BuildOverlay().m_vertices) {
            min = glm::min(min, vertex.m_position);
            max = glm::max(max, vertex.m_position);
        }
        return {min, max};
    }

    const Vec2 MIDDLE{270, 480};
    Object& m_canvas = AddCanvas();
    std::vector<std::string> m_presses;
};

TEST_F(UiTest, AnchorsFollowTheScreensShapeAndSafeArea) {
    Object& safe = m_canvas.AddChild("Safe");
    safe.Add<SafeArea>();
    AddButton(safe, "Corner", {-100, -200}, anchor::TOP_RIGHT);

    // The button's centre is 100 units left of and 200 below the corner. At half a pixel a unit
    // that is (540 - 50, 100), and a wider screen only moves the corner. The narrow screen scales
    // by 0.4 and gives (432 - 40, 80). In the last case the inset of 30 pushes the button down by
    // 30 pixels.
    const std::pair<Screen, Vec2> cases[]{{{{540, 960}}, {490, 100}},
                                          {{{720, 960}}, {670, 100}},
                                          {{{432, 1008}}, {392, 80}},
                                          {{{540, 960}, 30, 20}, {490, 130}}};
    for (const auto& [screen, centre] : cases) {
        m_world->m_screen = screen;
        Frames();
        EXPECT_LT(glm::distance(Ui().VisibleButtons().at(0).m_centre, centre), 0.01f) << screen.m_size.x;
    }
}

TEST_F(UiTest, AnObjectsOwnTransformMovesWhatIsDrawnAndWhatIsHit) {
    Object& parent = AddBox(m_canvas, "Parent", {});
    Object& button = AddButton(parent, "Button", {100, 0}).Owner();
    parent.SetLocal({{0, 200, 0}, Euler(0, 0, 90), Vec3(2)});

    // A quarter turn anticlockwise stands the button on end, 400 units above the middle.
    EXPECT_LT(glm::distance(Ui().VisibleButtons().at(0).m_centre, Vec2(270, 280)), 0.01f);
    // Doubled and stood on end, the button is 100 pixels wide and 200 high around (270, 280). The
    // first point is 95 above the centre and inside, the second 55 to the side and outside.
    // Without the turn it would be the other way round.
    EXPECT_EQ(Ui().HitTest({270, 185}), &button);
    EXPECT_EQ(Ui().HitTest({325, 280}), nullptr);

    // At scale zero the button has no area, so it is neither listed nor hit, not even at the point
    // to which it has shrunk.
    parent.SetLocalScale(Vec3(0));
    EXPECT_TRUE(Ui().VisibleButtons().empty());
    EXPECT_EQ(Ui().HitTest({270, 380}), nullptr);
}

TEST_F(UiTest, AGridSkipsHiddenChildrenAndGrowsToFit) {
    Object& grid = AddBox(m_canvas, "Grid", {500, 0});
    grid.Add<LayoutGroup>(2, 20.0f).m_fitHeight = true;
    for (const char* name : {"A", "Hidden", "B", "C"}) AddButton(grid, name);
    grid.Find("Hidden")->SetActive(false);

    std::vector<Vec2> offsets;
    for (const auto& button : Ui().VisibleButtons()) offsets.push_back(button.m_centre - MIDDLE);
    // Cells of 200 by 100 units with gaps of 20 have centres 110 units from the middle across and
    // 60 up or down, halved in pixels. The hidden child takes no cell, and C, alone in its row, is
    // centred.
    EXPECT_THAT(offsets, ElementsAre(Vec2(-55, -30), Vec2(55, -30), Vec2(0, 30)));
    // Two rows and a gap make 100 + 20 + 100 = 220. The width is left as it was.
    EXPECT_EQ(SizeOf(grid), Vec2(500, 220));
}

TEST_F(UiTest, AButtonSinksWhileHeldAndFiresOnlyWhenReleasedOnIt) {
    Button& button = AddButton(m_canvas, "Button");
    button.m_face = button.Owner().AddChild("Face");
    button.m_sinkDepth = 10;

    Send({Input::POINTER_DOWN, MIDDLE});
    EXPECT_EQ(button.m_face->Local().m_position.y, -10);
    // Releasing elsewhere lifts the face but does not count as a press.
    Send({Input::POINTER_UP, {0, 0}});
    EXPECT_EQ(button.m_face->Local().m_position.y, 0);
    // Arriving with a press that began outside the button does not fire it either.
    Drag({0, 0}, MIDDLE);
    EXPECT_TRUE(m_presses.empty());

    Click(MIDDLE);
    button.m_interactable = false;
    Click(MIDDLE);
    // The click on the disabled button adds nothing, so there is one entry for the two clicks.
    EXPECT_THAT(m_presses, ElementsAre("Button"));
}

TEST_F(UiTest, AButtonThatSlidesFromUnderAStillFingerFiresUnlessItHasBeenCovered) {
    Object& button = AddButton(m_canvas, "Button").Owner();
    auto& cover = m_canvas.AddChild("Cover").Add<Image>();
    for (const bool covered : {false, true}) {
        button.SetLocalPosition({0, 0, 0});
        Send({Input::POINTER_DOWN, MIDDLE});
        // The button moves 150 pixels up, well clear of the finger, while the finger stays still.
        button.SetLocalPosition({0, 300, 0});
        // The cover is switched on only after the press, so the press itself reaches the button.
        // In the second round the release then finds something else in the way, and the list stays
        // at one entry.
        cover.m_blocksPointer = covered;
        Send({Input::POINTER_UP, MIDDLE});
        EXPECT_THAT(m_presses, ElementsAre("Button"));
    }
}

TEST_F(UiTest, APressGoesToTheTopmostThingThatTakesOne) {
    Object& upper = AddCanvas(1);
    AddButton(upper, "Upper");
    AddButton(AddCanvas(), "Lower");
    auto& group = upper.Add<Group>();

    Click(MIDDLE);
    // A group that takes no input still blocks the pointer, so the click stops there and does not
    // reach the button below.
    group.m_interactable = false;
    Click(MIDDLE);
    EXPECT_THAT(m_presses, ElementsAre("Upper"));

    // Once the group lets the pointer through, the same click falls to the lower canvas. The
    // picture above both does not matter until it blocks as well, and then it swallows the click.
    group.m_blocksPointer = false;
    auto& picture = AddCanvas(2).Add<Image>();
    Click(MIDDLE);
    picture.m_blocksPointer = true;
    Click(MIDDLE);
    EXPECT_THAT(m_presses, ElementsAre("Upper", "Lower"));
    EXPECT_EQ(Ui().Selected(), nullptr);
}

TEST_F(UiTest, DragsStayWithWhoeverTookThePress) {
    struct Pad : Component, PointerHandler {
        void OnDrag(const PointerEvent& event) override { m_dragged += event.m_delta; }
        void OnPointerUp(const PointerEvent&) override { ++m_releases; }
        Vec2 m_dragged{0};
        int m_releases = 0;
    };
    auto& pad = AddBox(m_canvas, "Pad", {100, 100}).Add<Pad>();
    // The pad reaches only 25 pixels from the middle, so most of this drag happens outside it and
    // still counts. The move after the release does not.
    Drag(MIDDLE, MIDDLE + Vec2(200, -50));
    Send({Input::POINTER_MOVE, MIDDLE});
    EXPECT_EQ(pad.m_dragged, Vec2(200, -50));
    EXPECT_EQ(pad.m_releases, 1);

    Send({Input::POINTER_DOWN, MIDDLE});
    // The pad goes while it holds the press, so the release that follows has no one to go to.
    pad.Owner().Destroy();
    Frames();
    Send({Input::POINTER_UP, MIDDLE});
    EXPECT_EQ(Ui().Selected(), nullptr);
}

TEST_F(UiTest, TextNeverLeavesItsBox) {
    auto& text = AddBox(m_canvas, "Text", {400, 200}).Add<Text>();
    text.m_size = 120;
    text.m_outline = 6;
    for (const bool wrap : {false, true}) {
        // The words cover a short text, one long word with nowhere to wrap, many lines, and bytes
        // that are not valid UTF-8: a sequence cut short and a byte that never occurs in it.
        for (const char* words : {"Hi", "Datenschutzerklärung", "Un plus gros bâton pourrait bien t'aider à gagner",
                                  "a\nb\nc\nd\ne", "cut \xE2\x82 and \xFF stray bytes"}) {
            text.m_wrap = wrap;
            text.m_text = words;
            const auto [min, max] = DrawnBounds();
            EXPECT_LT(min.x, max.x) << words;
            const Vec2 reach = glm::max(MIDDLE - min, max - MIDDLE);
            // The box is 200 by 100 pixels, so it reaches 100 and 50 from the middle. The limits
            // allow a few pixels more.
            EXPECT_LE(reach.x, 102) << words;
            EXPECT_LE(reach.y, 54) << words;
        }
    }
}

TEST_F(UiTest, TextWrapsBeforeItShrinks) {
    const TextLayout layout = LayOutText(Ui().GetFonts(), DecodeUtf8("über drei\nZeilen"), 50, {150, 500}, true);
    std::vector<std::u32string> lines;
    for (const auto& line : layout.m_lines) lines.push_back(line.m_characters);
    // The first break comes from the width of 150, the second from the newline. Three lines fit
    // into the height, so the size stays at 50.
    EXPECT_THAT(lines, ElementsAre(U"über", U"drei", U"Zeilen"));
    EXPECT_EQ(layout.m_size, 50);
}

TEST_F(UiTest, PanelsAndTextShareOneBatchAndSurviveAFullAtlas) {
    // The box is far wider than the text needs, so the large size below is not shrunk to fit the
    // width.
    Object& box = AddBox(m_canvas, "Box", {100000, 1000});
    box.Add<Panel>();
    auto& text = box.Add<Text>();
    text.m_text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const Overlay small = Ui().BuildOverlay();
    // A single batch means that the panel and the glyphs take their pixels from the same bitmap.
    ASSERT_EQ(small.m_batches.size(), 1u);

    // Glyphs of this size with their outlines no longer fit into the atlas. The overlay that meets
    // the full atlas still begins with the old bitmap, and the next one is wholly on a new one.
    text.m_size = 500;
    text.m_outline = 30;
    // The glyphs drawn before the atlas filled keep the atlas that they are in.
    EXPECT_EQ(Ui().BuildOverlay().m_batches.at(0).m_bitmap, small.m_batches[0].m_bitmap);
    const Overlay settled = Ui().BuildOverlay();
    ASSERT_EQ(settled.m_batches.size(), 1u);
    EXPECT_NE(settled.m_batches[0].m_bitmap, small.m_batches[0].m_bitmap);

    // A group that is fully transparent drops its contents from the overlay and from the list of
    // visible texts, instead of drawing them unseen.
    m_canvas.Add<Group>().m_alpha = 0;
    EXPECT_TRUE(Ui().BuildOverlay().m_vertices.empty());
    EXPECT_TRUE(Ui().VisibleTexts().empty());
}

} // namespace
} // namespace engine::ui
