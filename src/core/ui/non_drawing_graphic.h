#pragma once

#include "engine/ui/graphic.h"

namespace VXCore {

/// Stops presses on its rectangle and draws nothing.
class NonDrawingGraphic : public engine::ui::Graphic {
public:
    NonDrawingGraphic() { m_blocksPointer = true; }

    void Draw(engine::ui::Painter&, engine::Vec2) const override {}
};

} // namespace VXCore
