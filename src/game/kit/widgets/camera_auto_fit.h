/*
 * Shrinks the camera's viewport once, at start, and centres it; a later change of screen size has
 * no effect here.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace VXGameplay {

/// Letterboxes the camera of its object to a phone's portrait shape.
class CameraAutoFit : public engine::Component {
private:
    static constexpr float TARGET_ASPECT = 0.56097174f;

    void OnStart() override {
        const engine::Vec2 screen = engine::World::Get().m_screen.m_size;
        const float wideness = screen.x / screen.y / TARGET_ASPECT;
        engine::Camera& camera = *Owner().Get<engine::Camera>();
        // A square screen has a wideness of about 1.78, so the view takes 0.56 of its width and
        // all its height.
        camera.m_viewportSize = wideness < 1 ? engine::Vec2(1, wideness) : engine::Vec2(1 / wideness, 1);
        camera.m_viewportOrigin = (1.0f - camera.m_viewportSize) / 2.0f;
    }
};

} // namespace VXGameplay
