#pragma once

#include <string>
#include <vector>

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"

/// Offers an archer or a rider for a reward video. It stays open until the video pays or the player closes it.
class PopUpRewardUnit : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/PopUpNewUnit";

    /// The label of the button that takes the offer.
    static constexpr const char* NEW_UNIT_POPUP_KEY = "PopupNewUnitReward.AddUnit";

    struct UnitSpriteIds {
        std::string clientID;
        /// Draws the picture on first use: a portrait takes a while, and a pop-up shows only one.
        engine::BitmapPtr (*sprite)();
        std::string LocalKeyID;
    };

    engine::Ref<engine::ui::Image> m_displayImage;
    engine::Ref<engine::ui::Text> m_unlockText;
    engine::Ref<engine::ui::Text> m_titleText;
    std::vector<UnitSpriteIds> m_unitSpriteIds;
    /// Localisation keys, of which one is drawn.
    std::vector<std::string> m_titles;

    void Config(std::string clientID);
    void OnClaimPressed();

private:
    std::string m_clientID;
};
