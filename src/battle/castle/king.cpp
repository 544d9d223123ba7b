/*
 * Runs the king's part, from idling on his castle to his fall. The run to the castle makes him
 * panic, and a later timeline order makes him jump, which turns him into a ragdoll pushed up and
 * forward. The jump also arms the check for his landing sound.
 */
#include "battle/castle/king.h"

#include "battle/camera/timeline_event_handler.h"
#include "battle/gameplay_events.h"
#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"
#include "core/stats/use_stats_manager.h"
#include "game/game_manager.h"
#include "game/progress/game_progress_manager.h"
#include "platform/platform.h"

namespace {

constexpr float KING_FORCE_UP = 125;
constexpr float KING_FORCE_FORWARD = 50;
constexpr float KING_FORCE_DURATION = 0.5f;
constexpr float KING_TORQUE_FORCE = 12500;
constexpr float MIN_HEIGHT_FOR_SFX = 2;
constexpr float DELAYED_TAUNT_TIME = 0.5f;
/// The frame rate that the forces are tuned for.
constexpr float TUNED_FRAME_RATE = 60;

} // namespace

void King::OnCreate() {
    GameplayEvents::RunToCastle.Subscribe(*this, [this](engine::Vec3) { Panic(); });
    TimelineEventHandler::EventCalledFromTimeline.Subscribe(*this, [this](int executionOrder) {
        if (executionOrder == TimelineEvent::KING_JUMPS) JumpOff();
    });
}

void King::OnStart() {
    // The taunt is for a player with at least two boots on record, and only at a level's first
    // stage.
    const bool returning = VXCore::Keystone::Instance().Core().GetUseStats()->GetNumberOfBoots() >= 2;
    if (returning && GameProgressManager::CurrentStage() == 0) Run(DelayedTaunt());
    m_canIdle = true;
    m_kingAnimRoutine = Run(Idle());
}

void King::OnFrame() {
    // Armed only by the jump and disarmed by the first frame in which his hips are below the
    // height, so the splat sounds once per jump.
    if (!m_canCheckSplat || m_ragdollHips->Owner().Position().y >= MIN_HEIGHT_FOR_SFX) return;
    m_canCheckSplat = false;
    Vexlin::PlayOneShotSFX(Vexlin::Sounds().KingSplatSounds.at(0));
}

engine::Routine King::DelayedTaunt() {
    co_await engine::Seconds(DELAYED_TAUNT_TIME);
    Vexlin::PlaySFX(VXAudio::RandomClip(Vexlin::Sounds().KingTauntsStart));
}

engine::Routine King::Idle() {
    while (m_canIdle) {
        co_await engine::Seconds(m_timeBetweenAnims);
        m_animator->SetFloat(IDLE_ANIM_PARAM_INT, platform::Rng().Range(0, NUM_IDLE_ANIMS));
    }
}

void King::Panic() {
    m_canIdle = false;
    // Clearing the flag alone would let an idle routine in mid-wait change the animation parameter
    // once more.
    m_kingAnimRoutine.Stop();
    m_animator->Play(KING_PANIC_ANIM);
}

void King::JumpOff() {
    m_canCheckSplat = true;
    // A kinematic body does not respond to forces, so this comes before the push.
    m_rigidBody->SetKinematic(false);
    m_activeRagdoll->SetMode(engine::ActiveRagdoll::Mode::ACTIVE);
    m_activeRagdoll->Kill();
    m_particleObject->SetActive(true);
    Vexlin::PlaySFX(Vexlin::Sounds().KingJumpOffSounds.at(0));
    // Mostly upwards, at 125 to 50, and forward in the direction he faces.
    Run(Push((engine::UP * KING_FORCE_UP + Owner().Forward() * KING_FORCE_FORWARD) * GameManager::FORCE_MULTIPLIER));
}

engine::Routine King::Push(engine::Vec3 force) {
    const auto found = m_activeRagdoll->Owner().GetAllInChildren<engine::RigidBody>();
    const std::vector<engine::Ref<engine::RigidBody>> bodies(found.begin(), found.end());
    // The push is spread over half a second of frames and not given as one blow.
    for (float elapsed = 0; elapsed < KING_FORCE_DURATION; elapsed += engine::Time().m_delta) {
        // A frame's force lasts one physics step, so unweighted it would not lift him on a slow device.
        const float weight = engine::Time().m_delta * TUNED_FRAME_RATE;
        const engine::Vec3 torque = Owner().Right() * KING_TORQUE_FORCE * GameManager::FORCE_MULTIPLIER;
        for (const auto& body : bodies) {
            // At 30 frames a second the weight is 2 over some 15 frames, and at 60 it is 1 over
            // some 30, so the total push stays the same.
            body->AddForce(force * weight);
            body->AddTorque(torque, engine::ForceMode::ACCELERATION);
        }
        co_await engine::NextFrame();
    }
}
