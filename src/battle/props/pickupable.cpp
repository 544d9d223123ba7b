/*
 * Takes an item from hand to bin. Each hand takes a joint, whose index also picks the collider to
 * switch off and the pawn's slot, so `Init` must size the slots before a hand attaches. Touching a
 * zone only files a request; `OnFrame` starts it once enough time has passed since the last
 * delivery of any item, then moves the item along its curves until it is destroyed.
 */
#include "battle/props/pickupable.h"

#include <limits>

#include "battle/agents/flock_agent_pawn.h"
#include "battle/props/delivery_zone.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

PerRun<double> s_timeOfLastDelivery;

} // namespace

void Pickupable::OnCreate() {
    Init();
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        collider->m_triggerEntered.Subscribe(*this, [this](Collider& other) {
            if (auto* zone = other.Owner().Get<DeliveryZone>()) RequestDelivery(*zone, DELIVERY_SECONDS);
        });
    }
}

int Pickupable::GetAttachPoint(Vec3 handPos) const {
    int nearest = NO_POINT;
    // Squared distances are enough to compare; with every point taken the result stays `NO_POINT`.
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::ssize(m_attachPoints); ++i) {
        const float distance = LengthSquared(m_attachPoints[i]->WorldAnchor() - handPos);
        if (m_attachPoints[i]->ConnectedBody() || distance >= least) continue;
        nearest = i;
        least = distance;
    }
    return nearest;
}

void Pickupable::AttachTo(RigidBody& hand, FlockAgentPawn& pawn) {
    const int point = GetAttachPoint(hand.Owner().Position());
    if (point == NO_POINT) return;
    if (point < std::ssize(m_colliders)) m_colliders[point]->SetEnabled(false);
    m_attachedPawns[point] = pawn;
    m_attachPoints[point]->SetConnectedBody(&hand);
    // A lone joint holds the item rigidly; with several, each leaves some play between the hands.
    m_attachPoints[point]->SetLinearMotion(m_attachPoints.size() == 1 ? Joint::Motion::LOCKED : Joint::Motion::LIMITED);
    ++m_numOfUtilizedAttachPoints;
}

void Pickupable::Drop() {
    ReleaseCarriers();
    Owner().Destroy();
}

void Pickupable::ReleaseCarriers() {
    for (const auto& joint : m_attachPoints) {
        joint->SetConnectedBody(nullptr);
        joint->SetLinearMotion(Joint::Motion::FREE);
    }
    for (auto& carrier : m_attachedPawns) {
        // The slot is emptied before the call, so a call back into this method finds no carrier
        // there.
        if (const auto pawn = std::exchange(carrier, nullptr)) pawn->ReleaseItem(*this);
    }
    m_numOfUtilizedAttachPoints = 0;
}

void Pickupable::RequestDelivery(DeliveryZone& zone, float duration) {
    m_moveDeliveryZone = zone;
    m_moveDuration = duration;
    m_waitingToBeDelivered = true;
}

float Pickupable::Size() const {
    if (!m_renderer || !m_renderer->m_mesh) return 0;
    const Vec3 size = m_renderer->m_mesh->m_max - m_renderer->m_mesh->m_min;
    const Mat4 pose = m_renderer->Owner().Global().Matrix();
    Vec3 extent(0);
    // World bounds of the turned box: a mesh of 2 by 1 by 1 turned 90 degrees about y measures 1
    // by 1 by 2.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(pose[axis])) * size[axis];
    return glm::length(extent);
}

void Pickupable::OnFrame() {
    if (m_waitingToBeDelivered && Time().m_now - *s_timeOfLastDelivery > MIN_TIME_BETWEEN_DELIVERIES) {
        m_waitingToBeDelivered = false;
        *s_timeOfLastDelivery = Time().m_now;
        // The zone may have gone during the wait; the request and the turn are spent all the same.
        if (m_moveDeliveryZone) Deliver();
    }
    if (m_moveTimer != NOT_MOVING) FlyToBin();
}

void Pickupable::Deliver() {
    ReleaseCarriers();
    m_moveTimer = 0;
    m_moveOrigin = Owner().Position();
    m_moveDestination = m_moveDeliveryZone->BinPosition();
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        if (collider->GetShape().m_kind == Shape::Kind::BOX) collider->SetEnabled(false);
    }
    if (auto* body = Owner().Get<RigidBody>()) body->SetUseGravity(false);
    // A size of 1.8 gives 0.5, while 0.9 or less gives 1, so small items never grow and a size of
    // 0 does not divide by zero.
    m_binMoveTargetScale = MAX_SIZE_FOR_BIN / std::max(Size(), MAX_SIZE_FOR_BIN);
}

void Pickupable::FlyToBin() {
    m_moveTimer += Time().m_delta;
    if (m_moveTimer >= m_moveDuration) {
        Owner().Destroy();
        if (m_moveDeliveryZone) m_moveDeliveryZone->PulseBin();
        return;
    }
    const float t = m_moveTimer / m_moveDuration;
    const Vec3 ground = Flat(glm::mix(m_moveOrigin, m_moveDestination, Evaluate(m_xzTrajectory, t)));
    Owner().SetPosition(ground + UP * Evaluate(m_yTrajectory, t) * m_trajectoryHeight);
    // With the default times, t = 0.7 is halfway through the shrinking.
    const float shrunk = Clamp01((t - m_shrinkStartTime) / (m_shrinkEndTime - m_shrinkStartTime));
    Owner().SetLocalScale(m_originalScale * glm::mix(1.0f, m_binMoveTargetScale, shrunk));
}
