#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace engine {

class BulletSocket;

/// How far a part can turn on its parent, in degrees to either side of `m_middle`. Parts lie along y.
struct JointLimits {
    /// The middle of the range, as a turn away from the parent's own axes.
    Quat m_middle = NO_ROTATION;
    /// About x, z and y.
    float m_pitch = 45;
    float m_roll = 45;
    float m_twist = 30;
};

/// One part of a ragdoll and the animated bone that it follows.
struct Muscle {
    /// On an object that is a child of its parent part's, as the bones are. It lasts as long as the ragdoll.
    Ref<RigidBody> m_body;
    Ref<Object> m_bone;
    /// An earlier muscle; the first has none.
    int m_parent = -1;
    /// The other parts are the trunk.
    bool m_limb = false;
    /// Otherwise it meets only static things. In a crush, the cost grows with the square of how many parts do.
    bool m_meetsRagdolls = false;
    JointLimits m_limits;
};

/// Jointed bodies that chase an animated skeleton: pins pull each part to its bone's place in the world, and
/// muscles turn it to its bone's angle. Only what can differ from the animation is simulated: the limbs of a
/// firmly pinned ragdoll ride on its trunk, and a dead one that has come to rest costs nothing until pushed.
class ActiveRagdoll : public Component {
public:
    enum class Mode {
        ACTIVE,
        /// The parts copy the animation; triggers still notice them.
        KINEMATIC,
        /// The same, with their colliders off.
        DISABLED
    };

    ActiveRagdoll();
    ~ActiveRagdoll() override;

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode);
    /// Goes limp, whatever the mode.
    void Kill();
    void Revive() { m_dead = m_resting = false; }
    bool IsDead() const { return m_dead; }
    /// Whether physics, and not just the animation, decides where the parts are.
    bool IsPhysical() const { return m_dead || m_mode == Mode::ACTIVE; }
    /// Dead and lying still.
    bool IsResting() const { return m_resting; }

    /// Set by the template, before the ragdoll is created.
    std::vector<Muscle> m_muscles;
    /// The body that carries the skeleton about, if any.
    Ref<RigidBody> m_root;
    /// From 0 to 1: 0.9 stands firm, 0.4 flies, 0.1 falls.
    float m_pinWeight = 1;
    /// In newton metres a radian.
    float m_muscleSpring = 100;

private:
    friend class Physics;

    enum class Simulated { NOTHING, TRUNK, EVERYTHING };
    struct Part;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ChooseParts();
    void Drive(float seconds);
    void AfterSteps(float ahead);
    Simulated Needed() const;
    void Simulate(Simulated simulated);
    void Enter(int index);
    void Leave(int index);
    void ReadBones();
    void Pin(float seconds);
    void Flex(float seconds);
    void WatchForRest(float seconds);
    void PlacePart(int index);

    std::vector<Part> m_parts;
    Mode m_mode = Mode::ACTIVE;
    Simulated m_simulated = Simulated::NOTHING;
    bool m_dead = false;
    bool m_resting = false;
    bool m_bonesRead = false;
    float m_limpSeconds = 0;
    float m_stillSeconds = 0;
    float m_ahead = 0;
};

} // namespace engine
