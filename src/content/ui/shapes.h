#pragma once

#include "engine/ui/graphic.h"

// Drawn shapes that fill their object's rectangle.
namespace content {

class CoinShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;
};

/// A banner with folded, notched ends.
class RibbonShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;
    bool m_hasTails = true;
};

/// Beams that fade outwards from the centre.
class RaysShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;
};

/// A ring of dots that fade along it.
class SpinnerShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;
};

/// Scraps of coloured paper that fly out from the centre, tumble and fade.
class ConfettiShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;

    int m_count = 40;
    /// From 0 to 1 over the burst; nothing shows at either end.
    float m_progress = 0;
};

/// A fat, outlined arrow that points down.
class ArrowShape : public engine::ui::Graphic {
public:
    void Draw(engine::ui::Painter& painter, engine::Vec2 size) const override;
};

} // namespace content
