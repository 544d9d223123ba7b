/*
 * Runs each physics step in a fixed order: forces and moves by hand go into the bodies, Bullet
 * steps them, and the triggers look at the result. OnPhysicsDone() then writes poses back to the
 * objects. LayerMatrix stores each pair of layers twice, and SetMeet() keeps the two equal.
 */
#include "engine/physics/physics.h"

#include "engine/physics/active_ragdoll.h"
#include "engine/physics/bullet/bullet_body.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/triggers.h"

namespace engine {

void LayerMatrix::MeetOnly(int layer, std::initializer_list<int> others) {
    for (int other = 0; other < COUNT; ++other) SetMeet(layer, other, false);
    for (const int other : others) SetMeet(layer, other, true);
}

// SetMeet(3, 5, false) clears bit 5 in row 3 and bit 3 in row 5.
void LayerMatrix::SetMeet(int a, int b, bool meet) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        m_masks.at(row) = (m_masks.at(row) & ~(1u << column)) | static_cast<uint32_t>(meet) << column;
    }
}

// m_triggers takes *m_bullet, so m_bullet must stay declared before it.
Physics::Physics()
    : m_bullet(std::make_unique<BulletWorld>(m_layers)), m_triggers(std::make_unique<Triggers>(*m_bullet, m_layers)) {}

Physics::~Physics() = default;

void Physics::OnPhysicsStep(float seconds) {
    // Ragdolls take in the parts that they need before any force is spent, and chase a root that has had its own.
    for (ActiveRagdoll* ragdoll : m_ragdolls) ragdoll->ChooseParts();
    for (RigidBody* body : m_bodies) body->BeforeStep();
    for (ActiveRagdoll* ragdoll : m_ragdolls) ragdoll->Drive(seconds);
    m_bullet->Step(seconds);
    for (RigidBody* body : m_bodies) {
        if (body->IsMovedByPhysics()) body->m_bullet->RecordStep();
    }
    // Listeners run in here and may disable bodies, which would upset a loop over m_bodies.
    m_triggers->Update();
}

void Physics::OnPhysicsDone(float ahead) {
    for (RigidBody* body : m_bodies) body->PlaceObject(ahead);
    for (ActiveRagdoll* ragdoll : m_ragdolls) ragdoll->AfterSteps(ahead);
}

} // namespace engine
