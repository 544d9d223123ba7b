#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/rigid_body.h"

class btCompoundShape;

namespace engine {

/// The simulated side of a `RigidBody`. Its centre of mass is the centre of the object's first solid collider.
class BulletBody : public btRigidBody {
public:
    explicit BulletBody(const RigidBody& body);
    ~BulletBody() override;

    /// Takes on the body's colliders and settings. False when there is nothing to simulate.
    bool Rebuild();
    void UpdateMass();

    /// Of the object, as the last step left it.
    const Transform& Pose() const { return m_pose; }
    /// Between the last two steps.
    Transform PoseAt(float ahead) const;
    /// With no motion to interpolate.
    void Teleport(const Transform& pose);
    /// Turns about the object's origin, which goes on as it was.
    void Turn(Quat rotation);
    void RecordStep();
    Vec3 Centre() const { return m_centre; }
    int Layer() const { return m_body.Owner().Layer(); }

    /// Bodies of one group, other than 0, pass through each other.
    int m_group = 0;
    bool m_meetsOnlyStatics = false;

private:
    void WriteTransform();

    const RigidBody& m_body;
    Vec3 m_centre{0};
    Transform m_pose;
    Transform m_previous;
    std::unique_ptr<btCompoundShape> m_compound;
};

} // namespace engine
