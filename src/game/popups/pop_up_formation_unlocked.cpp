/*
 * Shows a formation, and on the claim reports it, unlocks it and announces that the pop-up has
 * closed.
 */
#include "game/popups/pop_up_formation_unlocked.h"

#include "battle/gameplay_events.h"
#include "core/facade/vexlin.h"
#include "game/cosmetics/formation_manager.h"
#include "game/hooks/project_analytics_handler.h"

void PopUpFormationUnlocked::Config(engine::BitmapPtr image, std::string clientID, const std::string& localKey) {
    m_displayImage->m_bitmap = std::move(image);
    m_clientID = std::move(clientID);
    m_displayName->m_text = Vexlin::GetLocalisedText(localKey);
}

void PopUpFormationUnlocked::OnClaimPressed() {
    // Keeps a second press from reporting and unlocking twice.
    if (IsClosing()) return;
    ProjectAnalyticsHandler::CosmeticUnlocked(m_clientID);
    FormationManager::Instance()->UnlockFormation(m_clientID);
    Close();
    // Sent last, so that listeners find the formation unlocked.
    GameplayEvents::SendFormationPopUpClosed();
}
