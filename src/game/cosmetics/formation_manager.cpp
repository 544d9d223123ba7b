/*
 * Keeps the formation ids in order and a saved index of the selected one, and leaves the unlocks
 * themselves to `CosmeticManager`. The order follows the cosmetic settings while prizes are
 * enabled, and the unlock levels otherwise. Since the selection is saved as an index, it names a
 * formation only together with the current order. `Select` saves the index, marks the formation as
 * used and announces it.
 */
#include "game/cosmetics/formation_manager.h"

#include <algorithm>

#include "battle/gameplay_events.h"
#include "core/facade/vexlin.h"
#include "game/cosmetics/cosmetic_manager.h"
#include "game/popups/pop_up_formation_unlocked.h"
#include "game/prizes/prize_manager.h"
#include "game/progress/game_progress_manager.h"
#include "game/save/game_buckets.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

namespace {

/// Sorts them in the settings themselves, by the level that unlocks each.
auto SortWorldFormations() {
    const auto settings = Vexlin::GetGameSettings()->formationSettings;
    // `decltype` does not evaluate its operand, so the null pointer is not followed; the result is
    // an empty list.
    if (!settings) return decltype(settings->formations)();
    std::ranges::stable_sort(settings->formations, {}, [](const auto& entry) { return entry.levelToUnlock; });
    return settings->formations;
}

} // namespace

void FormationManager::Init() {
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &FormationManager::GameSettingsReceived);
    GameplayEvents::RestartedGame.Subscribe(*this, [this] { m_formationChanged = false; });
    // Fills the list at once, without waiting for the next settings event.
    GameSettingsReceived();
}

void FormationManager::GameSettingsReceived() {
    const auto worldFormations = SortWorldFormations();
    m_formationClientIDs = CosmeticManager::SortCosmeticOrder();
    // The cosmetic order stands only while prizes are enabled; otherwise the ids are replaced by
    // those in level order.
    if (PrizeManager::IsEnabled()) return;
    m_formationClientIDs.clear();
    for (const auto& formation : worldFormations) m_formationClientIDs.push_back(formation.formationClientID);
}

void FormationManager::TryUnlockFirstFormation() {
    // Older saves kept their unlocks in a list of their own.
    auto toUnlock = Vexlin::GetList<std::string>(BucketUpgrades::UNLOCKED_FORMATIONS);
    const auto formations = SortWorldFormations();
    // Only a player with no unlocks in either record is given the formation with the lowest level.
    if (NumberOfFormationsUnlocked() == 0 && toUnlock.empty() && !formations.empty()) {
        const std::string first = formations.front().formationClientID;
        toUnlock.push_back(first);
        Vexlin::SetInt(BucketUpgrades::FORMATION_INDEX, 0);
        Vexlin::SetBool(BucketGameplay::FORMATION_USED, true, first);
        SendFormationUnlocked();
        GameplayEvents::SendFormationChanged(first);
    }
    // Each id that is newly unlocked is also equipped, so the last of them stays equipped. An id
    // already unlocked is passed over and not equipped again.
    for (const std::string& id : toUnlock) CosmeticManager::Instance()->UnlockItemWithClientID(id, true);
    // Emptied once its ids are handed over, so that the next start does not go through them again.
    Vexlin::SetList(BucketUpgrades::UNLOCKED_FORMATIONS, std::vector<std::string>());
    SendFormationUnlocked();
    // Writes the clamped index back and announces the selection, even when it is the same as
    // before.
    Select(SelectedIndex());
}

int FormationManager::NumberOfFormationsUnlocked() const {
    return CosmeticManager::Instance()->NumberOfUnlocks();
}

bool FormationManager::HasUnlockedFormation(const std::string& clientID) const {
    return CosmeticManager::Instance()->HasUnlockedCosmetic(clientID);
}

void FormationManager::UnlockFormation(const std::string& clientID) {
    // Without this, an unlocked formation would raise the event again.
    if (HasUnlockedFormation(clientID)) return;
    CosmeticManager::Instance()->UnlockItemWithClientID(clientID, true);
    SendFormationUnlocked();
}

bool FormationManager::DoesHaveNewFormations() const {
    return std::ranges::any_of(m_formationClientIDs, [this](const std::string& id) {
        return HasUnlockedFormation(id) && !Vexlin::GetBool(BucketGameplay::FORMATION_USED, false, id);
    });
}

void FormationManager::CheckNextUnlock() {
    if (PrizeManager::IsEnabled()) return;
    for (const auto& formation : SortWorldFormations()) {
        const std::string& id = formation.formationClientID;
        // The list is sorted by level, so the first one out of reach ends the search: with levels
        // 3, 8 and 12 at level 9, it stops at 12.
        if (formation.levelToUnlock > GameProgressManager::CurrentLevel()) return;
        // One that cannot be unlocked would be offered for ever, ahead of all the rest.
        if (HasUnlockedFormation(id) || !CosmeticManager::Instance()->IsClientIDValid(id)) continue;
        // At most one is offered in a call. Nothing is unlocked here; the pop-up is only given the
        // id.
        auto* popUp = VXCore::PopUpBase::ShowPopup<PopUpFormationUnlocked>(PopUpFormationUnlocked::TEMPLATE_NAME);
        if (popUp) popUp->Config(GetDisplayImage(id), id, GetLocalKeyFromClientID(id));
        return;
    }
}

void FormationManager::FormationChanged() {
    m_formationChanged = true;
    const int count = static_cast<int>(m_formationClientIDs.size());
    const int selected = SelectedIndex();
    // From index 3 of 4 this tries 0, 1 and 2, but not 3 itself. An empty list skips the loop, so
    // there is no modulo by zero.
    for (int step = 1; step < count; ++step) {
        const int next = (selected + step) % count;
        if (HasUnlockedFormation(m_formationClientIDs[next])) return Select(next);
    }
    Select(selected);
}

std::string FormationManager::GetFormationFromIndex(int index) const {
    // Also keeps `std::clamp` from an upper bound of -1, below its lower one, which is undefined.
    if (m_formationClientIDs.empty()) return CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic();
    return m_formationClientIDs[std::clamp(index, 0, static_cast<int>(m_formationClientIDs.size()) - 1)];
}

int FormationManager::SelectedIndex() const {
    // A saved index of 7 in a list of 5 reads as 4, and an empty list gives 0.
    const int last = std::max(static_cast<int>(m_formationClientIDs.size()) - 1, 0);
    return std::clamp(Vexlin::GetInt(BucketUpgrades::FORMATION_INDEX, 0), 0, last);
}

void FormationManager::Select(int index) {
    const std::string id = GetFormationFromIndex(index);
    // The index is saved as given, although the id comes from the clamped one, so callers must
    // pass an index within the list.
    Vexlin::SetInt(BucketUpgrades::FORMATION_INDEX, index);
    Vexlin::SetBool(BucketGameplay::FORMATION_USED, true, id);
    GameplayEvents::SendFormationChanged(id);
}

FormationManager::FormationInformation FormationManager::Information(const std::string& clientID) const {
    const auto found = std::ranges::find(m_formationInformation, clientID, &FormationInformation::clientID);
    return found == m_formationInformation.end() ? FormationInformation() : *found;
}
