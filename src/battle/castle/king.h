#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/active_ragdoll.h"

/// Idles on the castle wall, panics when the player's army comes, and goes over the edge as a ragdoll.
class King : public engine::Component {
public:
    static constexpr int NUM_IDLE_ANIMS = 3;
    static constexpr const char* IDLE_ANIM_PARAM_INT = "IdleAnim";
    static constexpr const char* KING_PANIC_ANIM = "KingPanic";

    engine::Ref<engine::ActiveRagdoll> m_activeRagdoll;
    /// Kinematic until the jump.
    engine::Ref<engine::RigidBody> m_rigidBody;
    engine::Ref<engine::Animator> m_animator;
    /// Seconds.
    float m_timeBetweenAnims = 0;
    /// Switched on at the jump.
    engine::Ref<engine::Object> m_particleObject;
    engine::Ref<engine::RigidBody> m_ragdollHips;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Routine DelayedTaunt();
    engine::Routine Idle();
    void Panic();
    void JumpOff();
    engine::Routine Push(engine::Vec3 force);

    bool m_canIdle = false;
    engine::RoutineHandle m_kingAnimRoutine;
    bool m_canCheckSplat = false;
};
