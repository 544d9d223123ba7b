/*
 * Declares a pop-up that Config has to fill before the player can claim.
 */
#pragma once

#include <string>

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"

/// Hands the player a formation that their level has reached.
class PopUpFormationUnlocked : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/PopUpFormationUnlocked";

    engine::Ref<engine::ui::Image> m_displayImage;
    engine::Ref<engine::ui::Text> m_displayName;

    void Config(engine::BitmapPtr image, std::string clientID, const std::string& localKey);
    void OnClaimPressed();

private:
    // Held from Config until the claim, which reports and unlocks the formation by this id.
    std::string m_clientID;
};
