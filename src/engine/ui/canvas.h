#pragma once

#include "engine/scene/object.h"

namespace engine::ui {

/// The root of a tree of UI, which is drawn over the scene in tree order. It covers the screen, scaled so that the
/// reference resolution just fits; a `Rect` on its own object insets it.
class Canvas : public Component {
public:
    float PixelsPerUnit() const;
    /// The whole screen, in canvas units.
    Vec2 ScreenSize() const;
    /// The canvas's rectangle, in canvas units.
    Vec2 Size() const;
    /// From pixels from the top left to units from the screen's centre.
    Vec2 PixelToLocal(Vec2 pixel) const;

    /// A higher canvas is drawn over a lower one; of equals, the later made.
    int m_sortOrder = 0;
    Vec2 m_referenceResolution{1080, 1920};

private:
    void OnCreate() override;
};

/// Fades or switches off everything on its object and below it. Nested groups combine.
class Group : public Component {
public:
    float m_alpha = 1;
    /// When false, presses stop here but reach no handler.
    bool m_interactable = true;
    /// When false, presses pass through.
    bool m_blocksPointer = true;
};

} // namespace engine::ui
