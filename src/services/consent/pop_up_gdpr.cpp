/*
 * Builds the consent pop-up from localised keys and carries the player's choice to the saved
 * answer and the back end. Configure has to run before the buttons are used, since they rely on
 * the data it keeps. A refusal closes the pop-up at once, while an agreement swaps the text for
 * the instructions on revoking. Most steps are reported to analytics.
 */
#include "services/consent/pop_up_gdpr.h"

#include "core/events/analytics_names.h"
#include "platform/platform.h"
#include "services/consent/saved_consent.h"
#include "settings/game_settings.h"

namespace VXGDPR {
namespace {

using namespace VXAnalytics;

bool AllowsNoConsent() {
    const auto settings = Vexlin::GetGameSettings();
    // Missing settings count as not allowing a refusal, which hides that button and the footer.
    return settings && settings->gdpr->allowNoConsent;
}

void Report(const char* event, std::vector<Param> params = {}) {
    params.push_back({Params::NO_CONSTENT_ALLOWED, AllowsNoConsent()});
    VXCore::Keystone::Instance().Analytics().SendEvent(event, params);
}

} // namespace

void PopUpGDPR::Configure(const GDPRData& data) {
    m_data = data;
    m_title->m_text = Vexlin::GetLocalisedText(data.titleKey);
    m_footer->m_text = Vexlin::GetLocalisedText(data.footerKey);
    // Paragraphs and links are appended in list order, and whatever the group already holds stays.
    // An entry without a link key gets no button, even if it has a link.
    for (const GDPRData::BodyLink& entry : data.bodyLinks) {
        if (!entry.bodyKey.empty()) AddText(m_bodyTemplate, entry.bodyKey);
        if (entry.linkKey.empty()) continue;
        auto* button = AddText(m_linkTemplate, entry.linkKey).GetInChildren<engine::ui::Button>(true);
        // The link is copied into the handler, which runs long after the loop's entry is gone.
        button->OnPress(*this, [this, link = entry.link] { OnLinkPressed(link); });
    }
    m_noThanks->SetActive(AllowsNoConsent());
    m_footer->Owner().SetActive(AllowsNoConsent());
    Report(Events::GDPR_POPUP_SHOWN);
}

engine::Object& PopUpGDPR::AddText(const engine::Template& model, const std::string& key) {
    engine::Object& object = engine::Instantiate(model, m_textGroup.Get());
    object.GetInChildren<engine::ui::Text>(true)->m_text = Vexlin::GetLocalisedText(key);
    return object;
}

void PopUpGDPR::OnTickPressed() {
    const bool ticked = !m_tick->IsActiveSelf();
    m_tick->SetActive(ticked);
    // The agree button follows the tick, so taking the tick away blocks agreement again.
    m_agreeButton->m_interactable = ticked;
    m_agreeText->m_colour = ticked ? engine::Colour(1) : m_idleTextColour;
}

void PopUpGDPR::OnLinkPressed(const std::string& link) {
    Report(Events::GDPR_LINK_PRESSED, {{Params::VERSION, m_data.version}});
    platform::Get().m_urls.Open(link);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    const SavedConsent answer(m_data.version);
    // The answer is saved first so that the time sent to the back end is the saved one.
    answer.Set(agreed);
    m_server.UpdateGDPRAgreed(answer.Id(), agreed, answer.Time());
    if (!agreed) {
        Vexlin::SendEvent(Events::GDPR_NO_THANKS_PRESSED);
        return Close();
    }
    for (engine::Object* text : m_textGroup->Children()) {
        text->SetActive(false);
        text->Destroy();
    }
    // This comes after the old texts are cleared, because it goes into the same group and would be
    // destroyed with them.
    AddText(m_bodyTemplate, m_data.revokeConsentAndroidKey);
    m_footer->Owner().SetActive(false);
    m_acceptGroup->SetActive(false);
    m_noThanks->SetActive(false);
    m_revokeGroup->SetActive(true);
    Report(Events::GDPR_I_AGREE_OK_PRESSED);
}

} // namespace VXGDPR
