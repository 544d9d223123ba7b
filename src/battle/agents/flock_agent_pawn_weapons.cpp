// The agent's two carrying slots, and the weapons and other items that fill them.

#include "battle/agents/flock_agent_pawn.h"
#include "battle/props/detach_child.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_manager.h"
#include "engine/animation/animator.h"
#include "game/upgrades/project_upgrade_manager.h"

using namespace engine;

namespace {

void Paint(Object& weapon, const Material& material) {
    for (Object* part : weapon.Children()) {
        if (auto* renderer = part->Get<MeshRenderer>()) renderer->m_material = material;
    }
    // A mesh held by DetachChild is asked for separately, since the loop reaches only the weapon's
    // direct children.
    const auto* detached = weapon.Get<DetachChild>();
    if (auto* renderer = detached ? detached->GetChildMeshRenderer() : nullptr) renderer->m_material = material;
}

} // namespace

// Replaces whatever the agent carries, other items included. A null set is allowed: it sets the
// hands blend to 0 and leaves both slots empty.
void FlockAgentPawn::AttachWeaponSet(std::shared_ptr<WeaponScriptable> set) {
    // Must come first, because GetWeaponHandedInt reads the stored set.
    m_equippedWeaponSet = std::move(set);
    m_weaponBlendInt = GetWeaponHandedInt();
    m_animator->SetFloat(WEAPON_HANDS_BLEND_PARAM, m_weaponBlendInt);
    if (m_team == 0) {
        const int level = ProjectUpgradeManager::GetWeaponLevel();
        SetDamagePower(WeaponManager::Instance()->GetPower(level));
        // Also refills health to the new maximum, whatever damage had been taken. The other team
        // keeps the power and health it was given.
        SetHealth(WeaponManager::Instance()->GetHealth(level));
    }

    // EquipWeapon ignores a full slot, so the old weapons must go before the new ones are created.
    DropAllWeapons();
    if (!m_equippedWeaponSet) return;
    // The order must match the Hands values, which index this array.
    const WeaponDataPtr held[] = {m_equippedWeaponSet->leftHandWeapon, m_equippedWeaponSet->rightHandWeapon};
    for (const Hands hand : {LEFT_HAND, RIGHT_HAND}) {
        if (!held[hand] || !held[hand]->weaponObject) continue;
        Weapon& weapon = *Instantiate(held[hand]->weaponObject, &m_hands[hand]->Owner()).Get<Weapon>();
        weapon.Init();
        EquipWeapon(hand, weapon);
    }
}

int FlockAgentPawn::GetWeaponHandedInt() const {
    // Gives 1 or 0, judged by the left-hand weapon alone; a two-handed weapon listed only on the
    // right counts as 0.
    return m_equippedWeaponSet && m_equippedWeaponSet->leftHandWeapon && m_equippedWeaponSet->leftHandWeapon->twoHanded;
}

void FlockAgentPawn::EquipWeapon(int hand, Weapon& weapon) {
    if (m_carriedPickups.at(hand)) return;
    // A weapon worn at the pelvis still takes up the slot of the hand it was given for.
    RigidBody& carrier = weapon.PelvisCarried() ? *m_pelvis : *m_hands[hand];
    weapon.Owner().SetPosition(carrier.Owner().Position());
    weapon.AttachTo(carrier, *this);
    m_carriedPickups[hand] = weapon;
    if (weapon.ChangeColour()) Paint(weapon.Owner(), m_team == 0 ? m_friendlyWeaponMaterial : m_enemyWeaponMaterial);
}

void FlockAgentPawn::DropAllWeapons() {
    for (auto& slot : m_carriedPickups) {
        // The slot is emptied before Drop is called, so a call back into this pawn from there
        // would find it already free.
        if (const auto item = std::exchange(slot, nullptr)) item->Drop();
    }
}

void FlockAgentPawn::PlayWeaponChangedAnim() {
    m_animator->Play("Soldier-NewWeapon");
}

void FlockAgentPawn::TouchedPickupable(Pickupable& item) {
    if (!item.CanBePickedUp()) return;
    for (const auto& held : m_carriedPickups) {
        // Turns away an item that is already held, and a second one for the pelvis, where there is
        // room for one.
        if (held && (held.Get() == &item || (held->PelvisCarried() && item.PelvisCarried()))) return;
    }
    for (const Hands hand : {LEFT_HAND, RIGHT_HAND}) {
        if (m_carriedPickups[hand]) continue;
        item.AttachTo(item.PelvisCarried() ? *m_pelvis : *m_hands[hand], *this);
        // The first free slot wins, left before right; with both full, the item is left where it
        // is.
        m_carriedPickups[hand] = item;
        return;
    }
}

void FlockAgentPawn::DeliverCarriedItems(DeliveryZone& zone) {
    for (const auto& item : m_carriedPickups) {
        // The slots stay filled here; ReleaseItem is what empties the one holding a given item.
        if (item) item->RequestDelivery(zone, Pickupable::DELIVERY_SECONDS);
    }
}

void FlockAgentPawn::ReleaseItem(Pickupable& item) {
    for (auto& slot : m_carriedPickups) {
        if (slot.Get() == &item) slot = nullptr;
    }
}
