#pragma once

#include <memory>
#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

class BulletShape;
class RigidBody;

/// Makes its object solid, or a trigger, to the layers that the object's layer meets. It belongs to the
/// `RigidBody` of its own object; without one it is static, and goes wherever the object is put.
class Collider : public Component {
public:
    enum Role { SOLID, TRIGGER };

    explicit Collider(Shape shape, Role role = SOLID);
    ~Collider() override;

    const Shape& GetShape() const { return m_shape; }
    bool IsTrigger() const { return m_role == TRIGGER; }
    Bounds WorldBounds();
    /// Whether the two volumes overlap where they are now, whatever their layers.
    bool Penetrates(Collider& other);

    /// The frictions of two colliders multiply.
    float m_friction = 0.8f;
    /// Raised after a physics step on both colliders of a touch that involves a trigger, each with the other.
    /// A trigger needs no body, and notices what it passed through since the last step.
    Event<Collider&> m_triggerEntered;
    Event<Collider&> m_triggerLeft;

private:
    friend class BulletBody;
    friend class RigidBody;
    friend class Triggers;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void TellBody();
    BulletShape& Built();
    /// Where the shape's centre is, in the simulation if that is moving it.
    Transform Pose();

    Shape m_shape;
    Role m_role;
    std::unique_ptr<BulletShape> m_built;
    Ref<RigidBody> m_body;
};

} // namespace engine
