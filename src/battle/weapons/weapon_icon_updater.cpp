/*
 * Redraws the icons of both hands from the current weapon set, once at the start and again
 * whenever the weapon upgrade is announced.
 */
#include "battle/weapons/weapon_icon_updater.h"

#include "battle/weapons/weapon_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"

namespace {

void Show(engine::ui::Image& image, const WeaponDataPtr& weapon) {
    // Without a weapon the old bitmap stays in place, and the zero alpha below hides it.
    if (weapon) image.m_bitmap = weapon->weaponSprite;
    image.m_colour = {1, 1, 1, weapon ? 1 : 0};
}

} // namespace

void WeaponIconUpdater::OnCreate() {
    UpgradeManager::UpgradeUpgraded.Subscribe(*this, [this](const std::string& upgrade) {
        if (upgrade == UpgradeNames::WEAPON) UpdateImages();
    });
}

void WeaponIconUpdater::UpdateImages() {
    const auto [left, right] = *WeaponManager::Instance()->GetCurrentWeaponUpgrade();
    Show(*m_leftWeaponImage, left);
    // A two-handed weapon on the left blanks the right icon, even if the set holds something
    // there.
    Show(*m_rightWeaponImage, left && left->twoHanded ? nullptr : right);
}
