/*
 * Wires Bullet's dispatcher, broadphase, solver and world together and sets how they behave.
 * Bodies enter through `Add`, and at each step the broadphase decides by its own rules which pairs
 * are tested. Whoever places a body by hand has to call `Moved` afterwards, since the world
 * refreshes the bounds of active bodies only. `Penetrate` stands apart: it tests two shapes that
 * need not be in the world.
 */
#include "engine/physics/bullet/bullet_world.h"

#include "engine/physics/bullet/bullet_body.h"
#include "engine/physics/bullet/bullet_shape.h"
#include "engine/physics/bullet/capsule_on_box.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr int SOLVER_ITERATIONS = 6;

/// The pools only save allocations; they spill over to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

struct PenetrationFinder : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are a small gap apart, so only a negative distance
        // counts; touching at exactly 0 does not.
        m_found |= point.getDistance() < 0;
        return 0;
    }

    bool m_found = false;
};

} // namespace

BulletWorld::BulletWorld(const LayerMatrix& layers)
    : m_configuration(SmallPools()),
      m_dispatcher(&m_configuration),
      m_broadphase(layers),
      m_world(&m_dispatcher, &m_broadphase, &m_solver, &m_configuration) {
    RegisterCapsuleOnBox(m_dispatcher);
    // Otherwise a small body's contacts appear only once it has sunk in.
    m_dispatcher.setDispatcherFlags(m_dispatcher.getDispatcherFlags() &
                                    ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    m_world.setForceUpdateAllAabbs(false);
    m_world.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
}

bool BulletWorld::Add(BulletBody& body) {
    if (m_broadphase.IsFull()) {
        platform::LogWarning("Physics holds {} bodies and can take no more", LayerBroadphase::MAX_BODIES);
        return false;
    }
    // Every filter bit is set on both sides, so that Bullet's own masks reject nothing that
    // `LayerBroadphase` lets through.
    m_world.addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    return true;
}

void BulletWorld::Remove(BulletBody& body) {
    m_world.removeRigidBody(&body);
}

void BulletWorld::Moved(BulletBody& body) {
    m_world.updateSingleAabb(&body);
    // A sleeping body would hang where it was put.
    body.activate();
}

bool BulletWorld::Penetrate(const BulletShape& a, const Transform& poseA, const BulletShape& b,
                            const Transform& poseB) {
    // These two exist for this test only and borrow the shapes; no layer or group is consulted.
    btCollisionObject first, second;
    first.setCollisionShape(&a.Get());
    first.setWorldTransform(ToBullet(poseA));
    second.setCollisionShape(&b.Get());
    second.setWorldTransform(ToBullet(poseB));
    PenetrationFinder finder;
    m_world.contactPairTest(&first, &second, finder);
    return finder.m_found;
}

} // namespace engine
