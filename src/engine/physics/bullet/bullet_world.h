#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/island_world.h"
#include "engine/physics/bullet/layer_broadphase.h"

namespace engine {

class BulletBody;
class BulletShape;

/// Bullet's dynamics world with the parts that it is made of.
class BulletWorld {
public:
    explicit BulletWorld(const LayerMatrix& layers);

    /// False, with a log line, when the world is full.
    bool Add(BulletBody& body);
    void Remove(BulletBody& body);
    /// After a body has been placed by hand.
    void Moved(BulletBody& body);
    /// While either of its bodies is out of the world, a constraint has to be too.
    void Add(btTypedConstraint& constraint) { m_world.addConstraint(&constraint); }
    void Remove(btTypedConstraint& constraint) { m_world.removeConstraint(&constraint); }

    /// Exactly one step: Bullet's own substeps would repeat the forces.
    void Step(float seconds) { m_world.stepSimulation(seconds, 0); }
    bool Penetrate(const BulletShape& a, const Transform& poseA, const BulletShape& b, const Transform& poseB);

private:
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    LayerBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    IslandWorld m_world;
};

} // namespace engine
