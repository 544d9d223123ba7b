/*
 * Shows the current formation on a button, with a one-time hint beside it. Neither polls: the
 * button redraws at start and on formation and pop-up events, while the hint is tried only when
 * one of two pop-ups closes. A tap on either asks the formation manager for the change.
 */
#include "game/widgets/formation_button.h"

#include "battle/gameplay_events.h"
#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"
#include "game/cosmetics/formation_manager.h"
#include "game/prizes/pop_up_prize_box.h"
#include "game/save/game_buckets.h"

namespace {

// Uses the manager unchecked, so both callers test it for null first.
bool HasChoiceOfFormations() {
    return FormationManager::Instance()->NumberOfFormationsUnlocked() > 1;
}

} // namespace

void FormationButton::OnCreate() {
    FormationManager::FormationUnlocked.Subscribe(*this, &FormationButton::Config);
    GameplayEvents::FormationChanged.Subscribe(*this, [this](const std::string&) { Config(); });
    GameplayEvents::FormationPopUpClosed.Subscribe(*this, &FormationButton::Config);
    PopUpPrizeBox::PopUpClosed.Subscribe(*this, &FormationButton::Config);
}

void FormationButton::Config() {
    const FormationManager* formations = FormationManager::Instance();
    // The prize box also closes as the game ends.
    if (!formations) return;
    m_visuals->SetActive(HasChoiceOfFormations());
    m_displayImage->m_bitmap = formations->GetCurrentFormationImage();
    m_newIcon->SetActive(formations->DoesHaveNewFormations());
    m_formationNameText->m_text =
        Vexlin::GetLocalisedText(formations->GetLocalKeyFromClientID(formations->GetCurrentFormationClientID()));
}

void FormationButton::OnPressed() {
    Vexlin::PlaySFX(Vexlin::Sounds().ButtonPositive);
    // Nothing is redrawn here; `Config` runs when one of the events subscribed to above is raised.
    FormationManager::Instance()->FormationChanged();
}

void FormationFTUE::OnCreate() {
    GameplayEvents::FormationPopUpClosed.Subscribe(*this, &FormationFTUE::TryShow);
    PopUpPrizeBox::PopUpClosed.Subscribe(*this, &FormationFTUE::TryShow);
}

void FormationFTUE::TryShow() {
    // This method only ever switches the hint on; hiding it is left to `OnPress`.
    if (!FormationManager::Instance() || Vexlin::GetBool(BucketGameplay::FORMATION_FTUE_SEEN, false)) return;
    if (HasChoiceOfFormations()) m_visuals->SetActive(true);
}

void FormationFTUE::OnPress() {
    m_visuals->SetActive(false);
    // Saved at the tap and not when the hint appears, so a hint that was left untapped can come
    // back in a later session.
    Vexlin::SetBool(BucketGameplay::FORMATION_FTUE_SEEN, true);
    FormationManager::Instance()->FormationChanged();
}
