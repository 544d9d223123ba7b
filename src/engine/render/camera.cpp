/*
 * Converts points between world, viewport and screen, and picks the camera to draw from. The
 * conversions share the half-view tangents, which join the screen's aspect to that of the camera's
 * own part of it. Enabling a camera puts it last in a list kept by the world, which Main searches
 * from the back.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// In the order that they were enabled.
struct Cameras : System {
    std::vector<Ref<Camera>> m_all;
};

} // namespace

Vec2 HalfViewTangents(float fieldOfView) {
    const Vec2 size = World::Get().m_screen.m_size;
    return Vec2(size.x / size.y, 1) * std::tan(glm::radians(fieldOfView / 2));
}

Camera* Camera::Main() {
    const auto& all = World::Get().Use<Cameras>().m_all;
    for (auto camera = all.rbegin(); camera != all.rend(); ++camera) {
        if (*camera && (*camera)->IsRunning()) return camera->Get();
    }
    return nullptr;
}

void Camera::OnEnable() {
    auto& all = World::Get().Use<Cameras>().m_all;
    // Enabling again moves a camera to the end. Nothing leaves the list on disable, so Main checks
    // each one, and empty references go here.
    std::erase_if(all, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    all.emplace_back(this);
}

Vec2 Camera::HalfTangents() const {
    return HalfViewTangents(m_fieldOfView) * Vec2(m_viewportSize.x / m_viewportSize.y, 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // Keeps the division finite for a point level with the eye. The z returned is still the true
    // one, negative behind the camera.
    const float depth = std::abs(local.z) < 1e-4f ? 1e-4f : local.z;
    return {Vec2(local) / (HalfTangents() * depth) / 2.0f + 0.5f, local.z};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 share = m_viewportOrigin + Vec2(WorldToViewport(point)) * m_viewportSize;
    return Vec2(share.x, 1 - share.y) * Vec2(World::Get().m_screen.m_size);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    // The ray's z is 1, so viewport.z scales it to a depth along the forward axis, not a distance
    // from the eye.
    const Vec3 ray((Vec2(viewport) * 2.0f - 1.0f) * HalfTangents(), 1);
    return Owner().Position() + Owner().Rotation() * (ray * viewport.z);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfTangents() * m_near;
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far) * view;
}

} // namespace engine
