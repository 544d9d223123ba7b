#pragma once

#include "backend/requests/gdpr_server.h"
#include "core/ui/pop_up_base.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/consent/gdpr_data.h"

namespace VXGDPR {

/// Asks for consent. After an agreement it says how to take it back, and stays until it is closed.
class PopUpGDPR : public VXCore::PopUpBase {
public:
    void Configure(const GDPRData& data);
    void OnLinkPressed(const std::string& link);
    void OnTickPressed();
    void OnAgreePressed(bool agreed);

    engine::Ref<engine::ui::Text> m_title;
    engine::Ref<engine::ui::Text> m_footer;
    /// Holds the paragraphs and links, which are made from the two templates. Each has a text; a link a button too.
    engine::Ref<engine::Object> m_textGroup;
    engine::Template m_bodyTemplate;
    engine::Template m_linkTemplate;
    engine::Ref<engine::Object> m_tick;
    engine::Ref<engine::ui::Button> m_agreeButton;
    engine::Ref<engine::ui::Text> m_agreeText;
    engine::Ref<engine::Object> m_acceptGroup;
    engine::Ref<engine::Object> m_noThanks;
    engine::Ref<engine::Object> m_revokeGroup;

private:
    void OnCreate() override { m_idleTextColour = m_agreeText->m_colour; }
    engine::Object& AddText(const engine::Template& model, const std::string& key);

    GDPRData m_data;
    VXServer::GDPRServer m_server;
    engine::Colour m_idleTextColour{1};
};

} // namespace VXGDPR
