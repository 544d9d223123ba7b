/*
 * Config draws a random title and looks up the unit's picture and caption by client id. A claim
 * turns the same id into an ad location, and the unit joins the army only in the video's callback.
 */
#include "game/popups/pop_up_reward_unit.h"

#include <algorithm>

#include "battle/teams/teams_manager.h"
#include "core/facade/vexlin.h"
#include "platform/platform.h"
#include "settings/game_settings.h"

void PopUpRewardUnit::Config(std::string clientID) {
    m_clientID = std::move(clientID);
    m_titleText->m_text = Vexlin::GetLocalisedText(platform::Rng().Pick(m_titles));
    const auto unit = std::ranges::find(m_unitSpriteIds, m_clientID, &UnitSpriteIds::clientID);
    const bool known = unit != m_unitSpriteIds.end();
    if (known) m_displayImage->m_bitmap = unit->sprite();
    m_unlockText->m_text = Vexlin::GetLocalisedText(known ? unit->LocalKeyID : "");
}

void PopUpRewardUnit::OnClaimPressed() {
    const auto settings = Vexlin::GetGameSettings()->gameplaySettings->extraUnitsSettings;
    // Without settings for extra units a press does nothing, and the pop-up stays open.
    if (!settings || IsClosing()) return;
    std::string location;
    if (m_clientID == "cavalry") location = settings->adLocationCavalry;
    if (m_clientID == "archer") location = settings->adLocationArcher;

    // A video that was watched pays even if the pop-up has gone by then.
    Vexlin::ShowRewardAd(location, [popUp = engine::Ref(this), unit = m_clientID] {
        // Uses the captured copy of the id, since m_clientID goes away with the pop-up.
        TeamsManager::Instance()->AddUnitToFriendlyArmy(unit);
        if (popUp) popUp->Close();
    });
}
