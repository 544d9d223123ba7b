#pragma once

#include "core/ui/pop_up_base.h"
#include "engine/ui/text.h"
#include "game/cosmetics/cosmetic_data.h"

/// Presents a cosmetic that the player has won.
class PopUpCosmeticUnlock : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";
    /// Seconds until it closes by itself.
    static constexpr float CLOSED_DELAY = 2;

    engine::Ref<engine::ui::Image> m_displayImage;
    engine::Ref<engine::ui::Text> m_displayName;

    /// `closeCallback` runs only when the pop-up closes by itself.
    void Config(const CosmeticData& unlockData, engine::Action closeCallback, bool autoClose, bool awardOnClose);
    void OnCloseButtonPressed();
    bool AllowHardBackButtonPress() const override { return false; }

private:
    engine::Routine CloseByItself(engine::Action closeCallback);
    void Award() const;

    std::string m_clientID;
    bool m_autoAwardUnlock = false;
};
