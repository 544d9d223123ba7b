#include "battle/layers.h"

#include "engine/physics/physics.h"

void Layer::Configure() {
    engine::LayerMatrix& layers = engine::Physics::Get().m_layers;
    layers.MeetOnly(AGENT, {DEFAULT, FLOOR, AGENT, ARROW, HORSE, JUMP_ZONE, PICKUPABLE_TRIGGER});
    layers.MeetOnly(RAGDOLL, {DEFAULT, FLOOR, RAGDOLL, ARROW});
    layers.MeetOnly(RAGDOLL_DEAD, {DEFAULT, FLOOR});
    layers.MeetOnly(WEAPON, {DEFAULT, FLOOR});
    layers.MeetOnly(ARROW, {FLOOR, AGENT, RAGDOLL});
    layers.MeetOnly(HORSE, {AGENT});
    layers.MeetOnly(JUMP_ZONE, {AGENT});
    layers.MeetOnly(PICKUPABLE_TRIGGER, {DEFAULT, AGENT});
}
