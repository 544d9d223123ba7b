/*
 * Builds the prize box pop-up: a strip with the best prize, a grid for chests and a footer with
 * keys, hint and buttons. PopUpPrizeBox receives BuildChest and BuildKeyCell as functions and the
 * empty grids to fill, so no chest or key is made here. Each cell's builder gives its component
 * the parts to fill in and an animator with a clip for each state. Those clips reach nodes by
 * path, so names such as "Face/Closed" and "Icon/Key" must match the nodes built.
 */
#include "content/rewards/prize_box.h"

#include "content/rewards/reward_pictures.h"
#include "content/ui/widgets.h"
#include "game/prizes/pop_up_prize_box.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

constexpr float CELL_SIZE = 246;
constexpr float CELL_GAP = 21;
constexpr float KEY_SIZE = 124;
/// The moment at which a chest, having crouched, bursts open.
constexpr float BURST = 0.22f;

// Sets the name that the clips use to find the picture.
Object& NamedPicture(Object& parent, std::string name, engine::BitmapPtr bitmap, const Box& box) {
    Object& picture = Picture(parent, std::move(bitmap), box).Owner();
    picture.m_name = std::move(name);
    return picture;
}

Clip Shake() {
    engine::Curve<engine::Vec3> roll;
    for (const float degrees : {0.0f, 11.0f, -11.0f, 9.0f, -7.0f, 4.0f, 0.0f}) {
        // The size before the push serves as the key's index, so the seven keys fall at 0, 0.09
        // and so on up to 0.54 s, which becomes the clip's length.
        roll.push_back({0.09f * static_cast<float>(roll.size()), {0, 0, degrees}});
    }
    const float seconds = roll.back().m_time;
    return Clip(seconds).Turn("Face/Closed", roll).Scale("Face/Closed", {{0, 1}, {seconds / 2, 1.1f}, {seconds, 1}});
}

/// The chest crouches, and gives way to the child of that name.
Clip Opening(const std::string& prize) {
    const std::string path = "Face/" + prize;
    // The chest shrinks to 0.78 by 0.14 s and swells to 1.2 at 0.22 s. At that moment the HOLD
    // keys swap it for the prize, which appears at 0.7, overshoots to 1.14 and settles at 1. The
    // single Turn key straightens a chest that was opened in the middle of a shake.
    return Clip(0.65f)
        .Turn("Face/Closed", {{0, {0, 0, 0}}})
        .Scale("Face/Closed", {{0, 1}, {BURST - 0.08f, 0.78f}, {BURST, 1.2f, Ease::IN}})
        .Drive("Face/Closed", SetShown, {{0, 1}, {BURST, 0, Ease::HOLD}})
        .Drive(path, SetShown, {{0, 0}, {BURST, 1, Ease::HOLD}})
        .Scale(path, {{BURST, 0.7f}, {0.36f, 1.14f, Ease::OUT}, {0.6f, 1}});
}

/// A tile that covers the chest's own once it is open.
Object& PrizeTile(Object& face, std::string name, engine::Colour colour) {
    Object& tile = FullNode(face, std::move(name));
    Fill(tile, palette::Shade(colour, 0.85f), 44);
    // Inset by 6, with 44 reduced by the same 6 to 38, so the darker fill behind shows as an even
    // rim.
    Fill(tile, colour, 38).m_grow = -6;
    // Hidden until the Opening clip shows it.
    tile.SetActive(false);
    return tile;
}

void BuildChest(Object& root) {
    engine::ui::RectOf(root).Place(anchor::CENTRE, {}, Vec2(CELL_SIZE));
    auto& cell = root.Add<PrizeBoxCell>();
    // Everything visible hangs below this node, so the button can sink the whole chest while the
    // root keeps its place in the grid.
    Object& face = FullNode(root, "Face");
    auto& button = root.Add<engine::ui::Button>().OnPress(cell, &PrizeBoxCell::OnPress);
    button.m_face = face;
    button.m_sinkDepth = 8;
    // Keeps the chest and its prize in full colour while the button is disabled.
    button.m_greyWhenDisabled = false;
    cell.m_button = button;

    // A darker copy, 9 units lower, shows below the tile as its thickness.
    Fill(face, palette::Shade(palette::PURPLE, 0.66f), 44).m_offset = {0, -9};
    Fill(face, glm::mix(palette::PURPLE, palette::WHITE, 0.2f), 44).m_bottomTint =
        palette::Shade(palette::WHITE, 0.85f);
    NamedPicture(face, "Closed", ClosedChestPicture(), {Vec2(200)});

    Object& coins = PrizeTile(face, "Coins", palette::WELL);
    // The open chest stands above its amount, so that the amount does not cover the chest's front.
    Picture(coins, OpenChestPicture(), {Vec2(150), {0, 40}});
    cell.m_prizeAmount = CoinAmount(coins, {{216, 66}, {0, 16}, anchor::BOTTOM});
    Confetti(coins, {Vec2(420)}, 14, 0.9f);

    Object& top = PrizeTile(face, "TopPrize", engine::Rgb(0xFFE08A));
    Rays(top, {Vec2(CELL_SIZE)}, palette::WHITE);
    // Left without a bitmap, for the cell to supply the prize's picture.
    cell.m_prizeImage = Picture(top, {}, {Vec2(170)});

    // The names given to Opening must be those of the two prize tiles above.
    cell.m_anim = Animate(root, {{PrizeBoxCell::ANIM_DEFAULT, Clip()},
                                 {PrizeBoxCell::ANIM_IDLE_SHAKE, Shake()},
                                 {PrizeBoxCell::ANIM_CHEST_OPEN, Opening("Coins")},
                                 {PrizeBoxCell::ANIM_TOP_PRIZE_OPEN, Opening("TopPrize")}});
}

// Returns the picture still empty, so that the pop-up can put the best prize in it. Only the
// picture breathes; the rays and the strip keep still.
engine::ui::Image& AddBestPrize(Object& panel) {
    Object& strip = Node(panel, "BestPrize", {{PANEL_CONTENT_WIDTH, 190}});
    Fill(strip, palette::GOLD, 48);
    Fill(strip, engine::Rgb(0xFFE9AE), 42).m_grow = -7;
    Label(strip, "PrizeBox.BestPrize", {{420, 100}, {-130, 0}}, 68, engine::Rgb(0x8A4B00));
    Object& prize = Node(strip, "Prize", {Vec2(146), {230, 0}});
    Rays(prize, {Vec2(300)}, palette::WHITE);
    auto& picture = Picture(prize, {}, {Vec2(146)});
    Breathe(picture.Owner(), 0.08f);
    return picture;
}

} // namespace

void BuildKeyCell(Object& root) {
    root.m_name = "KeyCell";
    engine::ui::RectOf(root).Place(anchor::CENTRE, {}, Vec2(KEY_SIZE));
    auto& cell = root.Add<PrizeBoxKeyCell>();
    Fill(root, palette::Faded(palette::INK, 0.3f));
    // A faint black silhouette that stays put, so an empty slot still shows where a key belongs.
    Picture(root, KeyPicture(), {Vec2(KEY_SIZE * 0.7f)}).m_colour = {0, 0, 0, 0.25f};
    cell.m_icon = FullNode(root, "Icon");
    NamedPicture(*cell.m_icon, "Key", KeyPicture(), {Vec2(KEY_SIZE * 0.9f)});

    // The first two clips have a single key and simply set the state: scale 0 hides the key and
    // leaves the silhouette. An awarded key starts at 1.9 times its size, tilted by 40 degrees,
    // and lands straight at 0.3 s.
    cell.m_anim = Animate(root, {{PrizeBoxKeyCell::ANIM_UNLOCKED, Clip().Scale("Icon/Key", {{0, 1}})},
                                 {PrizeBoxKeyCell::ANIM_LOCKED, Clip().Scale("Icon/Key", {{0, 0}})},
                                 {PrizeBoxKeyCell::ANIM_AWARDED,
                                  Clip(0.5f)
                                      .Scale("Icon/Key", {{0, 1.9f}, {0.3f, 1, Ease::OVERSHOOT}})
                                      .Turn("Icon/Key", {{0, {0, 0, 40}}, {0.3f, {0, 0, 0}, Ease::OUT}})}});
}

void BuildPrizeBox(Object& root) {
    auto& box = root.Add<PopUpPrizeBox>();
    box.m_cell = BuildChest;
    box.m_key = BuildKeyCell;
    box.m_bestFallback = CoinPilePicture();

    Object& panel = Frame(root, "PrizeBox.Title").m_panel;
    box.m_bestUnlock = AddBestPrize(panel);
    // Three cells of 246 and two gaps of 21 make a square of 780, which has room for three rows of
    // three.
    box.m_cellGrid = Grid(panel, "Chests", {Vec2(3 * CELL_SIZE + 2 * CELL_GAP)}, 3, CELL_GAP);

    // The footer keeps its size whichever of its parts show, so the chests never move under the player's finger.
    Object& footer = Node(panel, "Footer", {{PANEL_CONTENT_WIDTH, 290}});
    // The keys and the button for more keys share the place at y = 55, and the hint and the close
    // button overlap lower down, so the two of a pair should not show together.
    box.m_keyGrid = Row(footer, "Keys", {{PANEL_CONTENT_WIDTH, KEY_SIZE}, {0, 55}}, 30);
    box.m_hint =
        Label(footer, "PrizeBox.PickAChest", {{PANEL_CONTENT_WIDTH, 90}, {0, -85}}, 56, palette::FAINT_INK).Owner();

    Object& moreKeys = VideoButton(footer, "MoreKeysButton", "PrizeBox.MoreKeys", {WIDE_BUTTON.m_size, {0, 55}})
                           .OnPress(box, &PopUpPrizeBox::OnMoreKeysPressed)
                           .m_root;
    box.m_moreKeys = moreKeys;
    // The empty path makes the clip scale the button itself and not a child.
    box.m_moreKeysAnim =
        Animate(moreKeys, {{PopUpPrizeBox::ANIM_DOUBLEBUTTON_INTRO, Clip(0.3f).Scale("", SpringIn())}});
    box.m_closeButton = TextButton(footer, "CloseButton", "Rewards.NoThanks", {{640, TOUCH_SIZE}, {0, -100}})
                            .OnPress(box, &PopUpPrizeBox::OnClosePrizePopUpPressed)
                            .m_root;
}

} // namespace content
