#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/agents/flock_ai_controller.h"
#include "battle/state_machine.h"
#include "engine/audio/audio_clip.h"

/// A horse with one rider. It gallops through the enemy at the start of the battle, throws its rider off behind
/// their lines and runs away.
class Cavalry : public engine::Component {
public:
    enum class BehaviourState { IDLE, CHARGE, DISSEMBARK, FLEE, NUM_STATES };

    struct ThemedAudioClip {
        /// A level's background theme.
        std::string theme;
        engine::AudioClipPtr audioClip;
    };

    static constexpr const char* PARAM_TRIGGER_START_RUNNING = "StartRunning";
    /// How far past the stage's centre the charge ends.
    static constexpr float CHARGE_Z_OFFSET = 10;
    static constexpr int MAX_FLEE_TIME = 3;

    FlockAgentPawn* RiderPawn() const { return m_riderPawn.Get(); }
    /// Gives the rider's brain that state. Nothing happens once the rider is off.
    void EjectRider(FlockAIController::BehaviourState behaviourState);

    // Set by the template
    engine::Ref<FlockAgentPawn> m_riderPawn;
    engine::Ref<FlockAIController> m_riderAiController;
    /// The rider's root, a child of the horse until it is thrown.
    engine::Ref<engine::Object> m_riderObject;
    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<ThemedAudioClip> m_audioClips;
    engine::Ref<engine::Animator> m_cavalryAnimator;
    engine::Ref<engine::MeshRenderer> m_horseMeshRenderer;
    std::array<engine::Material, 2> m_teamMaterials;
    engine::Ref<engine::Collider> m_trigger;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { m_stateMachine.Update(); }
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other);
    void EnterCharge();
    void UpdateCharge();
    void EnterFlee();
    void UpdateFlee();
    void Gallop(float speed);

    StateMachine m_stateMachine{BehaviourState::NUM_STATES};
    /// The way that its team charges along z: 1 or -1.
    float m_direction = 1;
    engine::Vec3 m_offScreenEndPos{0};
    float m_desiredHorseSpeed = 0;
    float m_horseSpeed = 0;
    float m_cavalryDamage = 0;
    bool m_hasSwung = false;
    bool m_mounted = true;
};
