/*
 * Finds the contacts between a capsule and a box directly from their geometry.
 * `RegisterCapsuleOnBox` gives Bullet a factory for either order of the pair, and Bullet creates a
 * `CapsuleOnBox` for a pair from it. That takes the capsule's two ends into the box's space, finds
 * the surface point nearest to each, and adds a contact where the distance less the radius is
 * small enough. Where the ends face different sides, it looks for a third contact along the
 * capsule.
 */
#include "engine/physics/bullet/capsule_on_box.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <new>

namespace engine {
namespace {

/// A capsule shorter than this touches as one ball.
constexpr float SHORT_LENGTH = 0.05f;

/// The point of a box's surface that is nearest to some point, in the box's space.
struct Nearest {
    btVector3 m_point;
    btVector3 m_normal;
    /// Negative inside the box.
    float m_distance;
};

btVector3 Clamp(btVector3 point, const btVector3& half) {
    point.setMax(-half);
    point.setMin(half);
    return point;
}

// Outside, the clamped point is the nearest one. Inside or on the surface that gives no direction,
// so the face at the least depth is taken: with half extents of 1, the point (0.9, 0, -0.2) has
// depths (0.1, 1, 0.8), which yields the normal (1, 0, 0), the surface point (1, 0, -0.2) and the
// distance -0.1.
Nearest NearestOnBox(const btVector3& point, const btVector3& half) {
    btVector3 surface = Clamp(point, half);
    const float distance = surface.distance(point);
    if (distance > SIMD_EPSILON) return {surface, (point - surface) / distance, distance};

    const btVector3 depths = half - point.absolute();
    const int axis = depths.minAxis();
    btVector3 normal(0, 0, 0);
    normal[axis] = point[axis] < 0 ? -1 : 1;
    surface[axis] = normal[axis] * half[axis];
    return {surface, normal, -depths[axis]};
}

/// The point of a segment that is nearest to a box, by projecting to and fro.
btVector3 NearestOnSegment(const btVector3& from, const btVector3& to, const btVector3& half) {
    constexpr int ROUNDS = 6;
    const btVector3 along = to - from;
    btVector3 point = from.lerp(to, 0.5f);
    for (int i = 0; i < ROUNDS; ++i) {
        // `from` and `to` must differ, or this divides by zero. With half extents of 1, the
        // segment from (0, 3, 0) to (4, 0, 0) has its middle at (2, 1.5, 0), which clamps to (1,
        // 1, 0); that projects to 10 / 25 = 0.4 of the way, (1.6, 1.8, 0), where further rounds
        // stay.
        point = from.lerp(to, std::clamp(along.dot(Clamp(point, half) - from) / along.length2(), 0.0f, 1.0f));
    }
    return point;
}

class CapsuleOnBox : public btCollisionAlgorithm {
public:
    using Wrapper = btCollisionObjectWrapper;

    CapsuleOnBox(const btCollisionAlgorithmConstructionInfo& info, const Wrapper* a, const Wrapper* b, bool swapped)
        : btCollisionAlgorithm(info), m_swapped(swapped) {
        if (swapped) std::swap(a, b);
        m_manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    }
    ~CapsuleOnBox() override { m_dispatcher->releaseManifold(m_manifold); }

    void processCollision(const Wrapper* a, const Wrapper* b, const btDispatcherInfo&, btManifoldResult* out) override {
        if (m_swapped) std::swap(a, b);
        const auto& capsule = *static_cast<const btCapsuleShape*>(a->getCollisionShape());
        const btVector3 half = static_cast<const btBoxShape*>(b->getCollisionShape())->getHalfExtentsWithMargin();
        const btTransform& box = b->getWorldTransform();
        const btVector3 centre = box.invXform(a->getWorldTransform().getOrigin());
        // In Bullet a vector times a matrix multiplies by the transpose, which here turns the
        // capsule's y axis from the world into the box's space.
        const btVector3 arm = a->getWorldTransform().getBasis().getColumn(1) * box.getBasis() * capsule.getHalfHeight();

        // The points are exact, so there is nothing to gain from keeping those of earlier steps.
        m_manifold->clearManifold();
        out->setPersistentManifold(m_manifold);
        const auto touch = [&](const Nearest& nearest) {
            const float gap = nearest.m_distance - capsule.getRadius();
            // Points slightly apart are kept too, so that the solver can act before the bodies
            // sink in.
            if (gap > m_manifold->getContactBreakingThreshold()) return;
            // Bullet wants the point on the second body, and the normal pointing from it to the
            // first.
            out->addContactPoint(box.getBasis() * nearest.m_normal, box(nearest.m_point), gap);
        };
        const Nearest low = NearestOnBox(centre - arm, half);
        const Nearest high = NearestOnBox(centre + arm, half);
        // A sphere is a capsule of length 0: its two ends would give the same contact twice, and
        // `NearestOnSegment` could not divide by its length.
        if (2 * capsule.getHalfHeight() < SHORT_LENGTH) return touch(low.m_distance < high.m_distance ? low : high);
        touch(low);
        touch(high);
        // With its ends over different faces, its middle may lie on the edge between them.
        if (low.m_normal != high.m_normal)
            touch(NearestOnBox(NearestOnSegment(centre - arm, centre + arm, half), half));
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(m_manifold); }

    struct Factory : btCollisionAlgorithmCreateFunc {
        explicit Factory(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, const Wrapper* a,
                                                       const Wrapper* b) override {
            void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleOnBox));
            // Bullet calls the destructor itself and gives the memory back to the dispatcher,
            // hence the placement new.
            return new (memory) CapsuleOnBox(info, a, b, m_swapped);
        }
    };

private:
    btPersistentManifold* m_manifold;
    bool m_swapped;
};

} // namespace

void RegisterCapsuleOnBox(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps bare pointers to the factories, so they must outlive it.
    static CapsuleOnBox::Factory capsuleFirst(false), boxFirst(true);
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
    dispatcher.registerClosestPointsCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst);
    dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
}

} // namespace engine
