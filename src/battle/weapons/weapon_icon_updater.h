#pragma once

#include "engine/ui/graphic.h"

/// Shows the weapons of the player's current weapon level. An empty hand shows nothing.
class WeaponIconUpdater : public engine::Component {
public:
    void UpdateImages();

    engine::Ref<engine::ui::Image> m_leftWeaponImage;
    engine::Ref<engine::ui::Image> m_rightWeaponImage;

private:
    void OnCreate() override;
    void OnStart() override { UpdateImages(); }
};
