#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

/// A perspective view along its object's forward axis. It needs no GL context.
class Camera : public Component {
public:
    /// The running camera that was enabled last, which is the one drawn from; nothing when none runs.
    static Camera* Main();

    /// x and y run from 0 to 1 across the view from its bottom left; z is metres in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// Pixels from the top left.
    Vec2 WorldToScreen(Vec3 point) const;
    /// The inverse of `WorldToViewport`.
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Mat4 ViewProjection() const;

    /// The tangents of half the view's width and height.
    Vec2 HalfTangents() const;

    /// The part of the screen that it draws into, as shares from the bottom left; the rest is black.
    Vec2 m_viewportOrigin{0};
    Vec2 m_viewportSize{1};
    /// Vertical, in degrees.
    float m_fieldOfView = 50;
    float m_near = 0.5f;
    float m_far = 400;

private:
    void OnEnable() override;
};

/// The tangents of half the view's width and height on the world's screen.
Vec2 HalfViewTangents(float fieldOfView);

} // namespace engine
