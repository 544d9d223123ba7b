/*
 * Works out whether tracking is allowed from three inputs: the region, the device's tracking
 * setting and the saved answer to the consent text. Each input can change late, through the
 * advertising id reply, the game settings or the player's record, and those handlers end in a
 * fresh computation or lead to one. The result goes to the ads after a delay and to usage
 * reporting at once. Saved answers are also compared with the back end's record, which needs both
 * the settings and the record to have arrived.
 */
#include "services/consent/gdpr_manager.h"

#include <algorithm>

#include "core/behaviour/routine_runner.h"
#include "core/device/advertising_identifier.h"
#include "core/utils/crypto.h"
#include "platform/phone.h"
#include "services/consent/pop_up_gdpr.h"
#include "services/consent/saved_consent.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

namespace VXGDPR {
namespace {

constexpr float ADS_CONSENT_DELAY = 2;

bool IsConsentEnabled() {
    const auto settings = Vexlin::GetGameSettings();
    return settings && settings->gdpr->enabled;
}

} // namespace

void GDPRManager::Initialise(IDelegate* myDelegate) {
    m_delegate = myDelegate;
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &GDPRManager::HandleGameSettingsUpdated);
    CheckEUCountry();
    RequestAdvertisingIdentifier();
    if (m_delegate) {
        m_data = m_delegate->GetGDPRData();
        UpdateConsent();
    }
    CheckGPDR();
}

void GDPRManager::CheckEUCountry() {
    std::string region = VXCore::Keystone::Instance().Core().DeviceGetRegion().value_or("");
    for (char& letter : region) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto settings = Vexlin::GetGameSettings();
    // An unknown region counts as the EU, so consent is needed there. A known one counts only if
    // the settings list it, which is why this runs again when settings arrive. The comparison is
    // in capitals: "de" is looked up as "DE".
    m_euCountry = region.empty() || (settings && std::ranges::count(settings->gdpr->euCountries, region) > 0);
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    if (pause) return;
    // Only a return to the app gets here; the player may have changed the tracking setting while
    // away.
    RequestAdvertisingIdentifier();
    CheckGPDR();
}

bool GDPRManager::IsItTimeForGPDR() const {
    return !m_popupShown && m_data && IsConsentEnabled() && !HasAnsweredGDPR();
}

bool GDPRManager::HasAnsweredGDPR() const {
    return !m_euCountry || (m_data && SavedConsent(m_data->version).Exists());
}

bool GDPRManager::HasGivenConsent() const {
    return IsConsentEnabled() && (!m_data || SavedConsent(m_data->version).Agreed());
}

bool GDPRManager::HasRefusedConsent() const {
    if (!m_euCountry || !m_data) return false;
    // Having no answer yet is not a refusal, so existence is tested as well as agreement.
    const SavedConsent answer(m_data->version);
    return answer.Exists() && !answer.Agreed();
}

void GDPRManager::CheckGPDR() {
    if (!IsItTimeForGPDR()) return;
    // The delegate cannot be null here: there is consent data only if a delegate supplied it.
    auto* popUp = VXCore::PopUpBase::ShowPopup<PopUpGDPR>(m_delegate->GetGDPRPopUpTemplate(),
                                                          engine::WhileAlive(*this, &GDPRManager::UpdateConsent));
    // Without a pop-up the flag stays false, so the next check tries again. Once set it is never
    // cleared, so this manager shows the pop-up at most once.
    if (!popUp) return;
    m_popupShown = true;
    popUp->Configure(*m_data);
}

void GDPRManager::RequestAdvertisingIdentifier() {
    VXCore::RequestAdvertisingIdentifier(engine::WhileAlive(*this, &GDPRManager::GotAdvertisingIdentifier));
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled,
                                           const std::string& /*error*/) {
    m_trackingEnabled = trackingEnabled;
    // With tracking off the digest is made from the clock anew at each reply, so it does not stay
    // the same for a device.
    m_anonymous_idfa = VXCore::Encryption::CalculateMD5Hash(
        trackingEnabled ? advertisingId : std::to_string(VXCore::TimeUtils::GetEpochTimeMills()));
    const SavedConsent device(DEVICE_CONSENT);
    // An unchanged setting is not written again, which leaves the saved entry as it was for the
    // comparison with the record.
    if (!device.Exists() || device.Agreed() != trackingEnabled) device.Set(trackingEnabled);
    UpdateConsent();
}

void GDPRManager::UpdateConsent() {
    // Outside the EU tracking is allowed whatever the other inputs say. Inside it, the device
    // setting and a saved agreement to this version of the text are both needed.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_data && SavedConsent(m_data->version).Agreed());
    if (auto* runner = VXCore::RoutineRunner::Instance()) runner->Run(WaitSetAdsConsent(this, canTrack));
    platform::phone::SetUsageReporting(canTrack);
}

engine::Routine GDPRManager::WaitSetAdsConsent(engine::Ref<GDPRManager> manager, bool canTrack) {
    // The manager may be gone after the wait, so it is held by a reference that is tested again.
    // An ads manager set during the wait still gets the value, which is the one computed before
    // it.
    co_await engine::Seconds(ADS_CONSENT_DELAY);
    if (manager && manager->m_adsManager) manager->m_adsManager->SetConsent(canTrack);
}

void GDPRManager::HandleGameSettingsUpdated() {
    m_server.UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, SavedConsent(DEVICE_CONSENT).Time());
    CheckEUCountry();
    m_hasGameSettings = true;
    // The record and the settings can come in either order; whichever is second starts the
    // comparison.
    if (m_record) UpdateRecord();
}

void GDPRManager::SetConsentRecord(std::shared_ptr<VXServer::GDPRConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings) UpdateRecord();
}

void GDPRManager::UpdateRecord() {
    if (m_data) {
        const SavedConsent answer(m_data->version);
        // An answer given in this run is newer than the revocation that the held record still shows.
        UpdateConsentRecord(answer, answer.Agreed(), !m_popupShown);
    }
    UpdateConsentRecord(SavedConsent(DEVICE_CONSENT), m_trackingEnabled, true);
    // The comparison may have removed a saved answer, so the permission is computed again
    // afterwards.
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(const SavedConsent& saved, bool agreed, bool revocable) {
    // The time is read before the loop, which may remove the saved answer.
    const int64_t timeStamp = saved.Time();
    const auto record = m_record;
    bool known = false;
    bool serverAgreed = false;
    for (size_t i = 0; record && i < record->consents.size(); ++i) {
        const auto& entry = record->consents[i];
        if (entry.consentID != saved.Id()) continue;
        known = true;
        if (entry.status == CONSENTED) serverAgreed = true;
        if (entry.status == REFUSED || entry.status == ADMIN_REVOKED) serverAgreed = false;
        // A revocation by the back end wins over the saved answer. Both sides then count as not
        // agreed, so this entry sends nothing back.
        if (entry.status == ADMIN_REVOKED && revocable) {
            saved.Remove();
            agreed = false;
        }
        // Only a newer local answer is sent. An agreement saved at 200 is sent over a refusal from
        // 100, but not over one from 300.
        if (serverAgreed != agreed && entry.deviceTime < timeStamp)
            m_server.UpdateGDPRAgreed(saved.Id(), agreed, timeStamp);
    }
    if (!known) m_server.UpdateGDPRAgreed(saved.Id(), agreed, timeStamp);
}

} // namespace VXGDPR
