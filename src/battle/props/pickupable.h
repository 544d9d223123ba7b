#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"

class DeliveryZone;
class FlockAgentPawn;

/// An item that agents carry by its joints, until it is dropped or flies into a delivery zone's bin.
class Pickupable : public engine::Component {
public:
    static constexpr float MAX_SIZE_FOR_BIN = 0.9f;
    static constexpr float MIN_TIME_BETWEEN_DELIVERIES = 0.12f;
    static constexpr float DELIVERY_SECONDS = 1;
    static constexpr int NO_POINT = -1;

    void Init() { m_attachedPawns.assign(m_attachPoints.size(), nullptr); }
    bool PelvisCarried() const { return m_pelvisCarried; }
    bool IsBeingCarried() const { return m_numOfUtilizedAttachPoints > 0; }
    bool CanBePickedUp() const { return m_numOfUtilizedAttachPoints < std::ssize(m_attachPoints); }
    /// The free point nearest to the hand.
    int GetAttachPoint(engine::Vec3 handPos) const;
    void AttachTo(engine::RigidBody& hand, FlockAgentPawn& pawn);
    /// Frees its carriers and destroys it.
    void Drop();
    /// Items wait their turn, so that they reach the bin one by one.
    void RequestDelivery(DeliveryZone& zone, float duration);
    /// The diagonal of its renderer's bounds.
    float Size() const;

    /// One for each hand that can hold it.
    std::vector<engine::Ref<engine::Joint>> m_attachPoints;
    /// Each is switched off when the point of the same index is taken.
    std::vector<engine::Ref<engine::Collider>> m_colliders;
    bool m_pelvisCarried = false;
    engine::Ref<engine::MeshRenderer> m_renderer;

    // The flight to the bin, over its progress from 0 to 1.
    float m_trajectoryHeight = 10;
    engine::Curve<float> m_yTrajectory{{0, 0.1f}, {0.5f, 0.5f, engine::Ease::OUT}, {1, 0.1f, engine::Ease::IN}};
    engine::Curve<float> m_xzTrajectory{{0, 0}, {1, 1, engine::Ease::LINEAR}};
    float m_shrinkStartTime = 0.5f;
    float m_shrinkEndTime = 0.9f;

private:
    static constexpr float NOT_MOVING = -1;

    void OnCreate() override;
    void OnStart() override { m_originalScale = Owner().Local().m_scale; }
    void OnFrame() override;
    void ReleaseCarriers();
    void Deliver();
    void FlyToBin();

    std::vector<engine::Ref<FlockAgentPawn>> m_attachedPawns;
    int m_numOfUtilizedAttachPoints = 0;
    bool m_waitingToBeDelivered = false;
    float m_moveTimer = NOT_MOVING;
    float m_moveDuration = 0;
    engine::Vec3 m_moveOrigin{0};
    engine::Vec3 m_moveDestination{0};
    engine::Vec3 m_originalScale{1};
    float m_binMoveTargetScale = 1;
    engine::Ref<DeliveryZone> m_moveDeliveryZone;
};
