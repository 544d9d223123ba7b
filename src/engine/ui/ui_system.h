#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/world.h"

namespace engine::ui {

class Canvas;
class Fonts;
struct Placement;

/// A button that the player can see.
struct VisibleButton {
    Ref<Object> m_object;
    std::string m_name;
    /// It and every group above it are interactable. Something may still cover it: see `UiSystem::HitTest`.
    bool m_enabled = false;
    /// Pixels from the top left.
    Vec2 m_centre;
};

/// Lays out, draws and hit-tests every canvas, and hands pointer events to the UI. It needs no GL context.
class UiSystem : public System {
public:
    UiSystem();
    ~UiSystem() override;

    /// The triangles of the UI as it stands now.
    Overlay BuildOverlay();
    /// In draw order.
    std::vector<std::string> VisibleTexts();
    /// In draw order, so the topmost is last.
    std::vector<VisibleButton> VisibleButtons();
    /// The object whose handler would take a press at `pixel`, else the object that blocks it, else nothing.
    Object* HitTest(Vec2 pixel);
    /// The object whose handler took the latest press; nothing when that press reached none.
    Object* Selected() const { return m_selected.Get(); }

    void AddCanvas(Canvas& canvas);
    Fonts& GetFonts();

private:
    struct Hit {
        Object* m_object = nullptr;
        /// The same object, when it has a handler and is interactable.
        Object* m_receiver = nullptr;
    };

    void OnPointer(const platform::InputEvent& event) override;
    std::vector<Placement> PlaceAll() const;
    Hit FindHit(Vec2 pixel) const;
    bool IsClick(const Object& pressed, Vec2 releasedAt) const;

    std::vector<Ref<Canvas>> m_canvases;
    std::unique_ptr<Fonts> m_fonts;
    Ref<Object> m_selected;
    /// Takes the drags and the release.
    Ref<Object> m_held;
    Vec2 m_pressedAt{0};
    Vec2 m_lastPointer{0};
};

} // namespace engine::ui
