#include "game/hooks/interstitial_manager.h"

#include "core/facade/vexlin.h"
#include "game/popups/popup_clear_interstitial.h"

void InterstitialManager::TryShowAd(const std::string& location, engine::Action callBack) {
    ++m_request;
    m_closed = std::move(callBack);
    OnInterstitialShown();
    Vexlin::ShowInterstitialAd(location, FinishThisRequest());
}

void InterstitialManager::ShowInterstitialAdFinished() {
    m_adRoutine.Stop();
    if (const auto popUp = std::exchange(m_initPopup, nullptr)) popUp->OnClosePressed();
    engine::CallOnce(m_closed);
}

void InterstitialManager::OnInterstitialShown() {
    m_adRoutine.Stop();
    m_adRoutine = Run(ShowInterstitialAdPopUp());
}

engine::Routine InterstitialManager::ShowInterstitialAdPopUp() {
    co_await engine::Seconds(AD_POP_UP_WAIT_TIME);
    // An interstitial that the game draws itself, a cross-promotion, is a pop-up that takes the touches already; a
    // cover over it would put its close button out of reach.
    if (m_initPopup || VXCore::PopUpBase::IsTherePopupActive()) co_return;
    m_initPopup = VXCore::PopUpBase::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::TEMPLATE_NAME,
                                                                       FinishThisRequest());
}

engine::Action InterstitialManager::FinishThisRequest() {
    return engine::WhileAlive(*this, [this, request = m_request] {
        if (request == m_request) ShowInterstitialAdFinished();
    });
}
