/*
 * Builds two effects that show pictures floating upwards: weapon pictures with stars, and a skull.
 * In both, FloatAway's clip drives a child named FLOATER and calls a function at its end that
 * removes the effect. WeaponBubble moves the floater's parent instead, so following the world
 * point and drifting upwards add up rather than overwrite each other. The clips find nodes by
 * path, so names and paths must change together.
 */
#include "battle/props/death_icon_displayer.h"
#include "content/effects/battle_effects.h"
#include "content/effects/particles.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace content {
namespace {

using namespace engine;

constexpr float FLOAT_SECONDS = 1.2f;
constexpr const char* FLOATER = "Floater";

/// Keeps a UI object over its effect, and hides those of its images that were given no picture.
class WeaponBubble : public Component {
public:
    Ref<Object> m_effect;

private:
    static constexpr float HEAD_HEIGHT = 2.2f;

    void OnStart() override {
        // The pictures are checked here only, so they must be assigned before the start; an image
        // given one later would stay disabled.
        std::vector<Object*> shown;
        for (ui::Image* image : Owner().GetAllInChildren<ui::Image>()) {
            image->SetEnabled(image->m_bitmap != nullptr);
            if (image->m_bitmap) shown.push_back(&image->Owner());
        }
        // The images are built at x = -50 and 50, so a lone one is moved to the middle, while two
        // stay side by side.
        if (shown.size() == 1) ui::RectOf(*shown[0]).m_position.x = 0;
    }
    // The point is worked out anew each time, so the bubble stays with an effect that moves.
    void OnLateFrame() override { PlaceOverWorldPoint(Owner(), m_effect->Position() + UP * HEAD_HEIGHT); }
};

BitmapPtr DrawSkull() {
    MeshBuilder skull;
    skull.Scaled({1, 0.9f, 0.5f}).Sphere(1, 16, 10).At({0, -0.8f, 0}).RoundedBox({1.1f, 0.7f, 0.7f}, 0.15f);
    skull.Paint(palette::INK).At({0, -0.5f, -0.5f}).Extrude({{-0.13f, -0.1f}, {0.13f, -0.1f}, {0, 0.14f}}, 0.1f);
    // Mirrors an eye and a gap between the teeth, with the eyes at x = -0.42 and 0.42.
    for (const float side : {-1.0f, 1.0f}) {
        skull.At({0.42f * side, -0.1f, -0.5f}).Sphere(0.28f, 12, 6);
        skull.At({0.18f * side, -0.99f, -0.5f}).Box({0.08f, 0.3f, 0.1f});
    }
    return DrawMeshIcon(*skull.Build(), {.m_size = 96, .m_outlineWidth = 6});
}

// With the default size of 0 the child is a bare pivot, around whose point its own children are
// centred.
Object& AddCentred(Object& parent, const char* name, Vec2 position = {}, float size = 0) {
    Object& child = parent.AddChild(name);
    ui::RectOf(child).Place(ui::anchor::CENTRE, position, Vec2(size));
    return child;
}

/// Makes the object at `path` pop up, drift upwards and shrink away, and then calls `done`.
std::shared_ptr<const AnimatorController> FloatAway(const std::string& path, void (*done)(Object&)) {
    // The floater grows to full size by 0.25 s, holds until 0.9 s and is back at scale 0 at 1.2 s,
    // just when `done` runs, so the removal is not seen as a jump.
    const Clip clip =
        Clip(FLOAT_SECONDS)
            .Move(path, {{0, UP * 60.0f}, {FLOAT_SECONDS, UP * 190.0f, Ease::OUT}})
            .Scale(path, {{0, 0}, {0.25f, 1, Ease::OVERSHOOT}, {0.9f, 1}, {FLOAT_SECONDS, 0, Ease::WIND_UP}})
            .Turn(path, {{0, {0, 0, -14}}, {0.4f, {0, 0, 9}}, {0.8f, {0, 0, -7}}, {FLOAT_SECONDS, {0, 0, 5}}})
            .Call(FLOAT_SECONDS, done);
    return std::make_shared<AnimatorController>(AnimatorController().AddState("Float", clip));
}

} // namespace

void BuildRearmEffect(Object& root) {
    particles::AddPlaying(root, particles::Stars(12), UP * 1.2f);

    Object& canvas = root.AddChild("Canvas");
    canvas.Add<ui::Canvas>().m_sortOrder = -1;
    Object& bubble = AddCentred(canvas, "Bubble");
    bubble.Add<WeaponBubble>().m_effect = root;
    Object& floater = AddCentred(bubble, FLOATER);
    for (const float x : {-50.0f, 50.0f}) AddCentred(floater, "Weapon", {x, 0}, 150).Add<ui::Image>();

    // One controller serves every such effect, which works because the function captures nothing
    // and acts on the object it is handed.
    static const auto controller = FloatAway("Canvas/Bubble/Floater", [](Object& effect) { effect.Destroy(); });
    root.Add<Animator>(controller);
}

void BuildDeathIcon(Object& root) {
    static const BitmapPtr skull = DrawSkull();
    // The root is itself a UI node and gets no canvas here, so it has to be put below one.
    ui::RectOf(root).Place(ui::anchor::CENTRE, {}, {});
    auto& image = AddCentred(root, FLOATER, {}, 72).Add<ui::Image>();
    image.m_bitmap = skull;
    root.Add<DeathIconDisplayer>().m_image = image;

    static const auto controller =
        FloatAway(FLOATER, [](Object& icon) { icon.Get<DeathIconDisplayer>()->DeleteSelf(); });
    root.Add<Animator>(controller);
}

} // namespace content
