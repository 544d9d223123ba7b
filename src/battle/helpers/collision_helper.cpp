/*
 * Draws random points in a sphere collider or a box, and tests an object's collider against those
 * of its near neighbours.
 */
#include "battle/helpers/collision_helper.h"

#include "platform/log.h"
#include "platform/platform.h"

using namespace engine;

Vec3 ColliderExtension::RandomPointInSphere(const Collider& sphere) {
    Vec3 point;
    // Draws from the cube around the unit sphere and rejects the corners, so that points do not
    // crowd along the diagonals. The sphere fills about 52% of the cube, so two draws are enough
    // on average.
    do {
        point = RandomPointInBounds({Vec3(-1), Vec3(1)});
    } while (LengthSquared(point) > 1);
    return sphere.Owner().Position() + point * sphere.GetShape().m_radius * sphere.Owner().Local().m_scale.x;
}

Vec3 ColliderExtension::RandomPointInBounds(const Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = platform::Rng().Range(bounds.m_min[axis], bounds.m_max[axis]);
    return point;
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(const Object& target,
                                                           const std::vector<Ref<Object>>& objectsToCheck,
                                                           float distance) {
    auto* own = target.Get<Collider>();
    if (!own) return true;
    for (const Ref<Object>& object : objectsToCheck) {
        if (!object || object.Get() == &target) continue;
        auto* other = object->Get<Collider>();
        // Measures between object positions, not surfaces, so a wide neighbour whose position is
        // `distance` away or more is not tested.
        if (!other || LengthSquared(object->Position() - target.Position()) >= distance * distance) continue;
        // A concave mesh is logged and does not count as an overlap; the search goes on.
        if (other->GetShape().m_kind == Shape::Kind::CONCAVE_MESH) {
            platform::LogInfo("Overlapping will happen. {} needs a convex mesh collider", object->m_name);
        } else if (own->Penetrates(*other)) {
            return true;
        }
    }
    return false;
}
