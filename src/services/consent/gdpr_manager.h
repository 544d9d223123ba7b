#pragma once

#include "backend/player/player_handler.h"
#include "backend/requests/gdpr_server.h"
#include "engine/scene/template.h"
#include "services/ads/ads_manager.h"
#include "services/consent/gdpr_data.h"

namespace VXGDPR {

class SavedConsent;

/// Asks players in the EU for their consent, keeps the answer in step with the back end, and tells the ads and
/// the engine's analytics whether they may track.
class GDPRManager : public engine::Tracked, public VXAds::IConsent, public VXServer::PlayerHandler::IConsentManager {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::optional<GDPRData> GetGDPRData() const = 0;
        virtual const engine::Template& GetGDPRPopUpTemplate() const = 0;
    };

    /// The consent id of the device's own tracking setting. The back end knows it by this spelling.
    static constexpr auto DEVICE_CONSENT = "device_constent";
    static constexpr auto CONSENTED = "consented";
    static constexpr auto REFUSED = "refused";
    static constexpr auto ADMIN_REVOKED = "admin_revoked";

    /// The hook may be null, and must outlive this.
    void Initialise(IDelegate* myDelegate);
    void SetAdsManager(engine::Ref<VXAds::AdsManager> adsManager) { m_adsManager = adsManager; }
    void SetConsentRecord(std::shared_ptr<VXServer::GDPRConsentRecord> record) override;
    void DoOnApplicationPause(bool pause);

    /// Shows the pop-up when it is time.
    void CheckGPDR();
    bool IsItTimeForGPDR() const;
    /// A player outside the EU counts as having answered.
    bool HasAnsweredGDPR() const;
    bool HasGivenConsent() const;
    /// Only a player in the EU is asked, so only one there can have refused.
    bool HasRefusedConsent() const override;
    /// A digest of the advertising id, or of the time when tracking is off.
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void CheckEUCountry();
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled, const std::string& error);
    void HandleGameSettingsUpdated();
    void UpdateRecord();
    void UpdateConsentRecord(const SavedConsent& saved, bool agreed, bool revocable);
    void UpdateConsent();
    static engine::Routine WaitSetAdsConsent(engine::Ref<GDPRManager> manager, bool canTrack);

    IDelegate* m_delegate = nullptr;
    std::optional<GDPRData> m_data;
    VXServer::GDPRServer m_server;
    std::shared_ptr<VXServer::GDPRConsentRecord> m_record;
    engine::Ref<VXAds::AdsManager> m_adsManager;
    std::string m_anonymous_idfa;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
};

/// The first scene's hook for `GDPRManager`.
class GDPRInterface : public engine::Component, public GDPRManager::IDelegate {
public:
    std::optional<GDPRData> GetGDPRData() const override { return m_gdprData; }
    const engine::Template& GetGDPRPopUpTemplate() const override { return m_templateGDPR; }

    std::optional<GDPRData> m_gdprData;
    engine::Template m_templateGDPR;
};

} // namespace VXGDPR
