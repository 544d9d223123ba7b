#pragma once

/// The game's collision layers, for `Object::SetLayer`.
namespace Layer {

enum : int {
    /// Meets everything.
    DEFAULT,
    /// The ground and whatever else stands still and is solid.
    FLOOR,
    /// The capsule that carries a living agent.
    AGENT,
    /// The same while it is lying down, which other agents pass through.
    AGENT_DOWN,
    RAGDOLL,
    RAGDOLL_DEAD,
    WEAPON,
    /// The trigger of an arrow in flight.
    ARROW,
    /// The trigger of a horse, which notices agents only.
    HORSE,
    JUMP_ZONE,
    PICKUPABLE_TRIGGER
};

/// Tells the world's physics which of them meet.
void Configure();

} // namespace Layer
