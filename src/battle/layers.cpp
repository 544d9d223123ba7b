/*
 * Lists, for each layer except DEFAULT and FLOOR, the layers it meets. The agents' pairs with
 * arrows, horses, jump zones and pickups stand in those layers' own lists, which come after the
 * agents' lists.
 */
#include "battle/layers.h"

#include "engine/physics/physics.h"

void Layer::Configure() {
    engine::LayerMatrix& layers = engine::Physics::Get().m_layers;
    layers.MeetOnly(AGENT, {DEFAULT, FLOOR, AGENT});
    layers.MeetOnly(AGENT_DOWN, {DEFAULT, FLOOR});
    layers.MeetOnly(RAGDOLL, {DEFAULT, FLOOR, RAGDOLL});
    layers.MeetOnly(RAGDOLL_DEAD, {DEFAULT, FLOOR});
    layers.MeetOnly(WEAPON, {DEFAULT, FLOOR});
    layers.MeetOnly(ARROW, {FLOOR, AGENT, AGENT_DOWN, RAGDOLL});
    layers.MeetOnly(HORSE, {AGENT, AGENT_DOWN});
    layers.MeetOnly(JUMP_ZONE, {AGENT, AGENT_DOWN});
    layers.MeetOnly(PICKUPABLE_TRIGGER, {DEFAULT, AGENT, AGENT_DOWN});
}
