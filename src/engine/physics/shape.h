#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 m_min{0};
    Vec3 m_max{0};

    bool Overlaps(const Bounds& other) const {
        // With no branch to mispredict: a sweep asks this of thousands of near misses.
        const Vec3 gap = glm::max(m_min - other.m_max, other.m_min - m_max);
        return std::max({gap.x, gap.y, gap.z}) <= 0;
    }
};

/// A collider's volume, in its object's space. It takes the object's scale when it is first used.
struct Shape {
    enum class Kind { BOX, SPHERE, CAPSULE, CONVEX_MESH, CONCAVE_MESH };

    static Shape Box(Vec3 size, Vec3 centre = {}) { return {.m_kind = Kind::BOX, .m_centre = centre, .m_size = size}; }
    static Shape Sphere(float radius, Vec3 centre = {}) {
        return {.m_kind = Kind::SPHERE, .m_centre = centre, .m_radius = radius};
    }
    /// Stands along y; `length` lies between the centres of its two ends.
    static Shape Capsule(float radius, float length, Vec3 centre = {}) {
        return {.m_kind = Kind::CAPSULE, .m_centre = centre, .m_radius = radius, .m_length = length};
    }
    /// Three corners a triangle. A concave mesh is only for things that physics does not move.
    static Shape Mesh(std::vector<Vec3> corners, bool convex) {
        return {.m_kind = convex ? Kind::CONVEX_MESH : Kind::CONCAVE_MESH, .m_corners = std::move(corners)};
    }

    Kind m_kind = Kind::BOX;
    Vec3 m_centre{0};
    Vec3 m_size{1};
    float m_radius = 0;
    float m_length = 0;
    std::vector<Vec3> m_corners;
};

} // namespace engine
