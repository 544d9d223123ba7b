#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

/// The saved record of which client ids are unlocked and which one is equipped.
class UnlockManager {
public:
    static inline engine::Event<const std::string&> CosmeticEquipped;
    static inline engine::Event<const std::string&> CosmeticUnlocked;

    /// Reads the record, and changes nothing in it.
    void Load(const std::string& defaultCosmetic);
    /// Reads the record, and gives a player who has nothing the default.
    void ConfigureSystem(const std::string& defaultCosmetic);

    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    /// Whether it is unlocked or not.
    void Equip(const std::string& clientID);
    void RemoveUnlock(const std::string& clientID);
    void Save() const;

    bool HasUnlockedItem(const std::string& clientID) const;
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    const std::string& GetCurrentCosmetic() const { return m_currentCosmeticItem; }
    /// In the order of their unlocking.
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }

private:
    std::vector<std::string> m_unlockedItems;
    std::string m_currentCosmeticItem;
};
