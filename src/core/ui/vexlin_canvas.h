#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace VXCore {

/// Fits the pop-ups' canvas into the screen's safe area, and sets its background.
class VexlinCanvas : public engine::Component {
public:
    /// Only a screen with an unsafe band at the bottom moves any edge.
    void UpdateSafeArea();

    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::ui::Image> m_backgroundImage;
    /// With none, the background is switched off.
    engine::BitmapPtr m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;

private:
    void OnStart() override;
    /// The window can change size at any time.
    void OnLateFrame() override { UpdateSafeArea(); }
};

} // namespace VXCore
