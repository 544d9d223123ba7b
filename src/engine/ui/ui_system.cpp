/*
 * Lays out the running canvases afresh for each drawing, listing or hit test, so no placement is
 * kept between calls. All of these use one list ordered from back to front: drawing walks it
 * forwards, and the search for a press walks it backwards so that the topmost object wins.
 * `OnPointer` turns input events into down, drag, up and click calls for one held object at a
 * time. The held object and the place of the press are what it remembers from one event to the
 * next.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// How many pixels a pointer may drift and still count as held still.
constexpr float STILL_PIXELS = 8;

/// Calls `visit` for each enabled T on the object. It may add or end components.
template <class T, class Visit>
void EachOn(const Object& object, Visit visit) {
    // The matches are collected before the first call, because a visitor may change the object's
    // component list during the walk. Components added by a visitor are not visited, and the check
    // in the second loop skips those that an earlier visitor ended or disabled.
    std::vector<Ref<Component>> found;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<T*>(component.get())) found.emplace_back(*component);
    }
    for (const auto& component : found) {
        if (component && component->IsEnabled()) visit(dynamic_cast<T&>(*component));
    }
}

bool HasHandler(const Object& object) {
    bool has = false;
    EachOn<PointerHandler>(object, [&](PointerHandler&) { has = true; });
    return has;
}

// A handler stops presses by itself; a graphic does so only if it is enabled and has
// `m_blocksPointer` set.
bool StopsPresses(const Object& object) {
    bool stops = HasHandler(object);
    EachOn<Graphic>(object, [&](Graphic& graphic) { stops |= graphic.m_blocksPointer; });
    return stops;
}

} // namespace

UiSystem::UiSystem() : m_fonts(std::make_unique<Fonts>()) {}
UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas& canvas) {
    // Drops canvases that no longer exist, so that the list doesn't keep growing as canvases come
    // and go.
    std::erase_if(m_canvases, [](const auto& known) { return !known; });
    m_canvases.emplace_back(canvas);
}

Fonts& UiSystem::GetFonts() {
    return *m_fonts;
}

std::vector<Placement> UiSystem::PlaceAll() const {
    std::vector<const Canvas*> canvases;
    for (const auto& canvas : m_canvases) {
        if (canvas && canvas->IsRunning()) canvases.push_back(canvas.Get());
    }
    // Higher orders are drawn later and are hit first. The sort is stable, so canvases of equal
    // order stay in the order they were added.
    std::ranges::stable_sort(canvases, {}, &Canvas::m_sortOrder);
    std::vector<Placement> placements;
    for (const Canvas* canvas : canvases) PlaceCanvas(*canvas, placements);
    return placements;
}

Overlay UiSystem::BuildOverlay() {
    Overlay overlay;
    for (const Placement& placement : PlaceAll()) {
        if (!placement.IsVisible()) continue;
        Painter painter(overlay, *m_fonts, placement);
        EachOn<Graphic>(*placement.m_object, [&](Graphic& graphic) {
            // The graphic's own alpha is tested here, while `IsVisible` has covered the alpha that
            // comes from groups.
            if (graphic.m_colour.a > 0) graphic.Draw(painter, placement.m_size);
        });
    }
    return overlay;
}

std::vector<std::string> UiSystem::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Placement& placement : PlaceAll()) {
        // Visible means not faded out and not scaled to nothing. A text that lies off the screen
        // or behind another object is still listed.
        if (!placement.IsVisible()) continue;
        EachOn<Text>(*placement.m_object, [&](Text& text) {
            if (!text.m_text.empty() && text.m_colour.a > 0) texts.push_back(text.m_text);
        });
    }
    return texts;
}

std::vector<VisibleButton> UiSystem::VisibleButtons() {
    std::vector<VisibleButton> buttons;
    for (const Placement& placement : PlaceAll()) {
        if (!placement.IsVisible()) continue;
        Object& object = *placement.m_object;
        EachOn<Button>(object, [&](Button& button) {
            // A button counts as interactable only if its own flag and the groups around it allow
            // it.
            buttons.push_back(
                {object, object.m_name, button.m_interactable && placement.m_interactable, placement.m_centre});
        });
    }
    return buttons;
}

UiSystem::Hit UiSystem::FindHit(Vec2 pixel) const {
    const auto placements = PlaceAll();
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        // Alpha isn't asked about, so a fully faded object can still take presses unless a group
        // turns that off.
        if (!placement->m_blocksPointer || !placement->Contains(pixel) || !StopsPresses(*placement->m_object)) continue;
        // The nearest handler at or above the struck object gets the press, which is how a label
        // passes it to its button. If groups make the struck object non-interactable, the handler
        // is still reported as hit but there is no receiver, so nothing behind it gets the press
        // either.
        for (Object* object = placement->m_object; object; object = object->Parent()) {
            if (HasHandler(*object)) return {object, placement->m_interactable ? object : nullptr};
        }
        // A blocking graphic with no handler above it swallows the press.
        return {placement->m_object};
    }
    return {};
}

Object* UiSystem::HitTest(Vec2 pixel) {
    return FindHit(pixel).m_object;
}

bool UiSystem::IsClick(const Object& pressed, Vec2 releasedAt) const {
    if (FindHit(releasedAt).m_receiver == &pressed) return true;
    // Past this point only a pointer that stayed within 8 pixels of the press can still click.
    if (glm::distance(releasedAt, m_pressedAt) > STILL_PIXELS) return false;
    // The object may have slid out from under the finger, which is no change of mind.
    const auto placements = PlaceAll();
    const auto moved = std::ranges::find(placements, &pressed, &Placement::m_object);
    // Looks again at the object's present centre, so it must still be placed, uncovered there and
    // interactable.
    return moved != placements.end() && FindHit(moved->m_centre).m_receiver == &pressed;
}

void UiSystem::OnPointer(const platform::InputEvent& event) {
    using Type = platform::InputEvent::Type;
    const Vec2 previous = std::exchange(m_lastPointer, event.m_position);
    // A new press may land far from the last known position, so its movement is reported as zero.
    const PointerEvent pointer{event.m_position,
                               event.m_type == Type::POINTER_DOWN ? Vec2(0) : event.m_position - previous};
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may change the member that was passed.
    const auto tell = [&](Ref<Object> target, auto call) {
        // The target may have been ended or deactivated since the last event.
        if (target && target->IsActive()) EachOn<PointerHandler>(*target, call);
    };

    // Drags go to the held object even after the pointer has left its rectangle.
    if (event.m_type == Type::POINTER_MOVE) return tell(m_held, [&](auto& handler) { handler.OnDrag(pointer); });

    // A second press with no release between also lets go of the first.
    const Ref<Object> released = std::exchange(m_held, nullptr);
    // `m_held` is already empty here, and the old object hears of the release before a new press
    // is looked up.
    tell(released, [&](auto& handler) { handler.OnPointerUp(pointer); });
    if (event.m_type == Type::POINTER_DOWN) {
        m_pressedAt = pointer.m_position;
        // A press that finds no receiver clears the selection as well.
        m_selected = m_held = FindHit(m_pressedAt).m_receiver;
        tell(m_held, [&](auto& handler) { handler.OnPointerDown(pointer); });
    } else if (released && IsClick(*released, pointer.m_position)) {
        // The click follows `OnPointerUp`, and an object that was ended or deactivated by that
        // call gets none.
        tell(released, [](auto& handler) { handler.OnClick(); });
    }
}

} // namespace engine::ui
