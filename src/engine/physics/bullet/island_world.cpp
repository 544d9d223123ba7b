/*
 * Solves the joints and contacts of a step island by island. `solveConstraints` tags the joints
 * with their islands, sorts them, and gives the batcher two parallel arrays: the tagged joints to
 * search and the bare pointers that the solver takes. Bullet's island manager then calls
 * `processIsland`, which cuts an island's joints out of the sorted array and solves or batches
 * them. `Start` has to come before those calls and a last `Solve` after them.
 */
#include "engine/physics/bullet/island_world.h"

#include <algorithm>

namespace engine {
namespace {

/// The island of a joint is that of its first body, unless that one is static.
int IslandOf(const btTypedConstraint* joint) {
    const int first = joint->getRigidBodyA().getIslandTag();
    // Static bodies have a negative tag: a joint from one of them (-1) to a body in island 4
    // belongs to 4.
    return first >= 0 ? first : joint->getRigidBodyB().getIslandTag();
}

// The sort compares two joints, and `std::equal_range` a joint with a number in both orders, hence
// three overloads.
struct ByIsland {
    bool operator()(const IslandWorld::Joint& a, const IslandWorld::Joint& b) const { return a.m_island < b.m_island; }
    bool operator()(const IslandWorld::Joint& joint, int island) const { return joint.m_island < island; }
    bool operator()(int island, const IslandWorld::Joint& joint) const { return island < joint.m_island; }
};

} // namespace

IslandWorld::IslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), m_batcher(*solver, *dispatcher) {}

void IslandWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    // Bullet's own sort, on islands found once rather than at every comparison: its order depends only on the
    // comparisons, so the joints come out as before.
    const int count = m_constraints.size();
    m_joints.resize(count);
    for (int i = 0; i < count; ++i) m_joints[i] = {IslandOf(m_constraints[i]), m_constraints[i]};
    m_joints.quickSort(ByIsland());
    m_sortedConstraints.resize(count);
    for (int i = 0; i < count; ++i) m_sortedConstraints[i] = m_joints[i].m_joint;

    m_batcher.Start(solverInfo, count ? &m_joints[0] : nullptr, count ? &m_sortedConstraints[0] : nullptr, count);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &m_batcher);
    // Islands left in a batch that never reached the minimum size would otherwise go unsolved this
    // step.
    m_batcher.Solve();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

void IslandWorld::createPredictiveContacts(btScalar timeStep) {
    // A threshold of 0 turns continuous collision off for a body; a single body above it brings
    // back Bullet's pass over all.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() > 0) {
            return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
        }
    }
}

void IslandWorld::Batcher::Start(btContactSolverInfo& info, const Joint* joints, btTypedConstraint** sorted,
                                 int count) {
    m_info = &info;
    m_joints = joints;
    m_sorted = sorted;
    m_count = count;
}

void IslandWorld::Batcher::processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                         int manifoldCount, int island) {
    // Bullet passes a negative island when it does not split them; the call then holds all the
    // bodies, and so takes all the joints.
    if (island < 0) {
        m_solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, m_sorted, m_count, *m_info, nullptr,
                            &m_dispatcher);
        return;
    }
    // With joints of islands 2, 2, 5 and 7, island 5 gives the range from 2 to 3: one joint, at
    // `m_sorted + 2`. An island without joints gives an empty range.
    const auto [from, to] = std::equal_range(m_joints, m_joints + m_count, island, ByIsland());
    btTypedConstraint** first = m_sorted + (from - m_joints);
    btTypedConstraint** last = m_sorted + (to - m_joints);
    const int jointCount = static_cast<int>(last - first);
    if (m_info->m_minimumSolverBatchSize <= 1) {
        m_solver.solveGroup(bodies, bodyCount, manifolds, manifoldCount, jointCount ? first : nullptr, jointCount,
                            *m_info, nullptr, &m_dispatcher);
        return;
    }
    for (int i = 0; i < bodyCount; ++i) m_bodies.push_back(bodies[i]);
    for (int i = 0; i < manifoldCount; ++i) m_manifolds.push_back(manifolds[i]);
    for (auto* joint = first; joint != last; ++joint) m_constraints.push_back(*joint);
    // Bodies do not count towards the size. At a minimum of 128, islands with 60, 50 and 30 joints
    // and manifolds are solved together, once their sum of 140 exceeds it.
    if (m_constraints.size() + m_manifolds.size() > m_info->m_minimumSolverBatchSize) Solve();
}

void IslandWorld::Batcher::Solve() {
    m_solver.solveGroup(m_bodies.size() ? &m_bodies[0] : nullptr, m_bodies.size(),
                        m_manifolds.size() ? &m_manifolds[0] : nullptr, m_manifolds.size(),
                        m_constraints.size() ? &m_constraints[0] : nullptr, m_constraints.size(), *m_info, nullptr,
                        &m_dispatcher);
    m_bodies.resize(0);
    m_manifolds.resize(0);
    m_constraints.resize(0);
}

} // namespace engine
