#pragma once

#include <limits>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

/// A label that follows a unit on the screen.
class UnitHUD : public engine::Component {
public:
    void Init(engine::Object& target, std::string_view name, bool isEnabled);
    void SetName(std::string_view name);
    const std::string& GetName() const { return m_name; }

    engine::Ref<engine::ui::Text> m_nameText;
    /// Where it goes while its unit is behind the camera.
    engine::Vec2 m_offscreenPos{std::numeric_limits<float>::max()};

protected:
    void OnLateFrame() override;

private:
    void OnStart() override { m_canvas = Owner().GetInParents<engine::ui::Canvas>(); }

    engine::Ref<engine::Object> m_target;
    engine::Ref<engine::ui::Canvas> m_canvas;
    std::string m_name;
};
