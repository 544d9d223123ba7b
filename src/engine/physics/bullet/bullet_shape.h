#pragma once

#include <memory>

#include "engine/physics/shape.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine {

/// A `Shape` at one scale, about its own centre.
class BulletShape {
public:
    BulletShape(const Shape& shape, Vec3 scale);
    ~BulletShape();

    btCollisionShape& Get() const { return *m_shape; }
    /// From the object's origin, in metres along the object's axes.
    Vec3 Centre() const { return m_centre; }
    Bounds BoundsAt(const Transform& pose) const;

private:
    Vec3 m_centre;
    std::unique_ptr<btTriangleMesh> m_triangles;
    std::unique_ptr<btCollisionShape> m_shape;
};

} // namespace engine
