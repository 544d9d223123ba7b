/*
 * Holds the unlocked ids and the equipped id in memory, and saves both together after each change.
 * `Load` replaces what is in memory, so it can run again without losing a change already saved.
 */
#include "game/cosmetics/unlock_manager.h"

#include <algorithm>

#include "core/facade/vexlin.h"
#include "game/save/game_buckets.h"

using Keys = BucketGameplaySubmodule;

void UnlockManager::Load(const std::string& defaultCosmetic) {
    m_unlockedItems = Vexlin::GetList<std::string>(Keys::UNLOCKED_ITEMS);
    m_currentCosmeticItem = Vexlin::GetString(Keys::CURRENT_COSMETIC_ITEM, defaultCosmetic);
}

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic) {
    Load(defaultCosmetic);
    if (!m_unlockedItems.empty()) return;
    // Filled before `Equip`, whose save writes the list as well.
    m_unlockedItems = {defaultCosmetic};
    Equip(defaultCosmetic);
}

void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    m_unlockedItems.push_back(clientID);
    // The id is already in the list here, so handlers of `CosmeticEquipped` find it unlocked. That
    // event comes before `CosmeticUnlocked`.
    if (equip) Equip(clientID);
    CosmeticUnlocked.Raise(clientID);
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    m_currentCosmeticItem = clientID;
    CosmeticEquipped.Raise(clientID);
    Save();
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    // An id that was not in the list causes no save.
    if (std::erase(m_unlockedItems, clientID) > 0) Save();
}

void UnlockManager::Save() const {
    Vexlin::SetList(Keys::UNLOCKED_ITEMS, m_unlockedItems);
    Vexlin::SetString(Keys::CURRENT_COSMETIC_ITEM, m_currentCosmeticItem);
}

bool UnlockManager::HasUnlockedItem(const std::string& clientID) const {
    return !clientID.empty() && std::ranges::count(m_unlockedItems, clientID) > 0;
}
