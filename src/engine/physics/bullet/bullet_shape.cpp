/*
 * Builds the Bullet shape for a `Shape`, with the scale worked into its dimensions, because the
 * transforms handed to Bullet carry none.
 */
#include "engine/physics/bullet/bullet_shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/convert.h"

namespace engine {

BulletShape::BulletShape(const Shape& shape, Vec3 scale) : m_centre(shape.m_centre * scale) {
    // Lengths take the scale without its sign, so that a mirrored object gets no negative extent,
    // while corners and centre keep it.
    const Vec3 size = glm::abs(scale);
    // A round section cannot stretch two ways: at scale (1, 2, 3) a capsule's radius grows by 3
    // and its length by 2.
    const float across = std::max(size.x, size.z);
    const auto corner = [&](size_t i) { return ToBullet(shape.m_corners[i] * scale); };
    switch (shape.m_kind) {
        case Shape::Kind::BOX: m_shape = std::make_unique<btBoxShape>(ToBullet(shape.m_size * size / 2.0f)); break;
        case Shape::Kind::SPHERE:
            // A capsule of no length, so that it shares the capsules' quick test against boxes.
            m_shape = std::make_unique<btCapsuleShape>(shape.m_radius * std::max(across, size.y), 0);
            break;
        case Shape::Kind::CAPSULE:
            m_shape = std::make_unique<btCapsuleShape>(shape.m_radius * across, shape.m_length * size.y);
            break;
        case Shape::Kind::CONVEX_MESH: {
            auto hull = std::make_unique<btConvexHullShape>();
            for (size_t i = 0; i < shape.m_corners.size(); ++i) hull->addPoint(corner(i), false);
            hull->recalcLocalAabb();
            m_shape = std::move(hull);
            break;
        }
        case Shape::Kind::CONCAVE_MESH:
            m_triangles = std::make_unique<btTriangleMesh>();
            // Only whole triangles count: 7 corners make two, and the last corner is dropped.
            for (size_t i = 0; i + 2 < shape.m_corners.size(); i += 3) {
                m_triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
            }
            // The shape keeps a pointer to the triangles, so `m_triangles` is declared first and
            // thereby destroyed last.
            m_shape = std::make_unique<btBvhTriangleMeshShape>(m_triangles.get(), true);
            break;
    }
}

BulletShape::~BulletShape() = default;

Bounds BulletShape::BoundsAt(const Transform& pose) const {
    btVector3 min, max;
    m_shape->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

} // namespace engine
