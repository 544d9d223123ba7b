#pragma once

#include <string>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"

class PopupClearInterstitial;

/// Makes the game's flow wait for an interstitial, behind a clear pop-up that takes the touches.
class InterstitialManager : public VXCore::SceneSingleton<InterstitialManager> {
public:
    /// Runs `callBack` once: when the ad is over, or before returning when there is none.
    void TryShowAd(const std::string& location, engine::Action callBack);
    /// Ends the pending request.
    void ShowInterstitialAdFinished();
    /// Starts the wait for the clear pop-up again.
    void OnInterstitialShown();

private:
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    engine::Routine ShowInterstitialAdPopUp();
    /// A callback that ends the present request, and does nothing once a later one has been made.
    engine::Action FinishThisRequest();

    engine::RoutineHandle m_adRoutine;
    engine::Action m_closed;
    engine::Ref<PopupClearInterstitial> m_initPopup;
    int m_request = 0;
};
