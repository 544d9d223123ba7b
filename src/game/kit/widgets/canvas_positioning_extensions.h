#pragma once

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/platform.h"

/// Canvas positions are measured from the canvas's centre.
namespace CanvasPositioningExtensions {

inline engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 viewportPosition) {
    return {(engine::Vec2(viewportPosition) - 0.5f) * canvas.Size(), 0};
}

/// With no camera, the main one.
inline engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                          const engine::Camera* camera = nullptr) {
    return ViewportToCanvasPosition(canvas, (camera ? camera : engine::Camera::Main())->WorldToViewport(worldPosition));
}

/// From pixels from the bottom left.
inline engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / engine::Vec3(engine::World::Get().m_screen.m_size, 1));
}

/// A random point of the main camera's view at depth `zPos` along the world's z axis.
inline engine::Vec3 GetRandomVisableWorldPoint(float zPos) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float x = platform::Rng().Value();
    const float y = platform::Rng().Value();
    // At depth 0 a perspective view is a single point, so the depth of `zPos` is used.
    const float depth = std::abs(zPos - camera.Owner().Position().z);
    return {engine::Vec2(camera.ViewportToWorld({x, y, depth})), zPos};
}

} // namespace CanvasPositioningExtensions
