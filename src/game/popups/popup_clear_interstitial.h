#pragma once

#include "core/ui/pop_up_base.h"

/// Covers the game and takes its touches while an interstitial is on its way or showing.
class PopupClearInterstitial : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Prefabs/PopUps/PopupClearInterstitial";

    /// Closes the one that is open, if any.
    static void ClosePopUp() {
        if (s_thisPopup) s_thisPopup->OnClosePressed();
    }
    void OnClosePressed() {
        if (s_thisPopup == this) s_thisPopup = nullptr;
        Close();
    }

private:
    void OnCreate() override { s_thisPopup = this; }

    static inline engine::Ref<PopupClearInterstitial> s_thisPopup;
};
