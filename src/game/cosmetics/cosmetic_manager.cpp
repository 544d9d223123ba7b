/*
 * Keeps the list of cosmetics in play, while an `UnlockManager` holds what is unlocked and
 * equipped. The list starts as a copy of the authored one and is rebuilt from it when settings
 * bring an order. Index lookups and stepping work on a filtered copy, so an index holds only for
 * the same filter, and only until an unlock or a settings update.
 */
#include "game/cosmetics/cosmetic_manager.h"

#include <algorithm>

#include "core/facade/vexlin.h"
#include "platform/log.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

std::vector<std::string> CosmeticManager::SortCosmeticOrder() {
    const auto settings = Vexlin::GetGameSettings()->gameplaySettings->cosmeticSettings;
    if (!settings) return {};
    // Stable, so entries with equal order keep their sequence: a, b, c with orders 2, 1, 1 become
    // b, c, a.
    std::ranges::stable_sort(settings->cosmeticOrder, {}, [](const auto& entry) { return entry.order; });
    std::vector<std::string> ids;
    for (const auto& entry : settings->cosmeticOrder) ids.push_back(entry.clientID);
    return ids;
}

void CosmeticManager::Init() {
    m_cosmetics = m_authoredCosmetics;
    // Now, since another manager may ask or unlock before this one has started.
    m_cosmeticManager.Load(m_defaultCosmetic.clientID);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &CosmeticManager::GameSettingsReceived);
}

void CosmeticManager::GameSettingsReceived() {
    const auto order = SortCosmeticOrder();
    // Without an order the current list stands. With one, an authored cosmetic that the order
    // leaves out drops from the list, and `IsClientIDValid` then refuses its id.
    if (order.empty()) return;
    m_cosmetics.clear();
    for (const std::string& id : order) {
        std::ranges::copy_if(m_authoredCosmetics, std::back_inserter(m_cosmetics),
                             [&](const CosmeticData& cosmetic) { return cosmetic.clientID == id; });
    }
}

void CosmeticManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (!IsClientIDValid(clientID)) return platform::LogWarning("{}  is not a valid unlock id", clientID);
    m_cosmeticManager.UnlockItemWithClientID(clientID, equip);
}

bool CosmeticManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() && std::ranges::count(m_cosmetics, clientID, &CosmeticData::clientID) > 0;
}

int CosmeticManager::NumberOfCosmetics() const {
    return std::max(static_cast<int>(m_cosmetics.size()) - 1, 1);
}

const CosmeticData& CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) const {
    const auto found = std::ranges::find(m_cosmetics, clientID, &CosmeticData::clientID);
    // The reference may point into `m_cosmetics`, so it must not be kept across a settings update,
    // which rebuilds that list.
    return found == m_cosmetics.end() ? m_defaultCosmetic : *found;
}

std::vector<CosmeticData> CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    auto all = m_cosmetics;
    if (onlyIncludeUnlocked) {
        std::erase_if(all, [&](const CosmeticData& cosmetic) { return !HasUnlockedCosmetic(cosmetic.clientID); });
    }
    return all;
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    const auto all = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    const auto found = std::ranges::find(all, GetClientIDOfCurrentCosmetic(), &CosmeticData::clientID);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    const auto all = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    return index >= 0 && index < std::ssize(all) ? all[index].clientID : std::string();
}

std::string CosmeticManager::Step(int direction) const {
    const auto unlocked = GetAllCosmeticsInGame(true);
    if (unlocked.empty()) return GetClientIDOfCurrentCosmetic();
    // With three unlocked, 2 + 1 wraps to 0, and 0 - 1 gives the last. An equipped cosmetic
    // outside the list counts as -1, so forwards gives the first and backwards the last. Negatives
    // are caught before the `%`, whose unsigned size would turn them into huge numbers.
    const int position = GetIndexBasedOnCurrentEquipped(true) + direction;
    return (position < 0 ? unlocked.back() : unlocked[position % unlocked.size()]).clientID;
}
