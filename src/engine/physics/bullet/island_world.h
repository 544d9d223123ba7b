#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

/// Bullet's dynamics world, stepped exactly as before but without two costs that grow with a battle. Bullet looks
/// up each island's joints by scanning every joint, so a clash of many ragdolls paid islands times joints; here
/// a binary search finds them in the same sorted list. And it predicts every body's motion for continuous
/// collision, which no body of ours asks for.
class IslandWorld : public btDiscreteDynamicsWorld {
public:
    IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration);

    void solveConstraints(btContactSolverInfo& solverInfo) override;

    struct Joint {
        int m_island;
        btTypedConstraint* m_joint;
    };

protected:
    void createPredictiveContacts(btScalar timeStep) override;

private:
    /// Gathers small islands into batches, and solves a batch once it is big enough: the order and grouping that
    /// Bullet's own callback gives, so that the motion is the same.
    class Batcher : public btSimulationIslandManager::IslandCallback {
    public:
        Batcher(btConstraintSolver& solver, btDispatcher& dispatcher) : m_solver(solver), m_dispatcher(dispatcher) {}

        /// Both lists sorted by island, and of the same joints.
        void Start(btContactSolverInfo& info, const Joint* joints, btTypedConstraint** sorted, int count);
        void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                           int manifoldCount, int island) override;
        void Solve();

    private:
        btConstraintSolver& m_solver;
        btDispatcher& m_dispatcher;
        btContactSolverInfo* m_info = nullptr;
        const Joint* m_joints = nullptr;
        btTypedConstraint** m_sorted = nullptr;
        int m_count = 0;
        btAlignedObjectArray<btCollisionObject*> m_bodies;
        btAlignedObjectArray<btPersistentManifold*> m_manifolds;
        btAlignedObjectArray<btTypedConstraint*> m_constraints;
    };

    btAlignedObjectArray<Joint> m_joints;
    Batcher m_batcher;
};

} // namespace engine
