#pragma once

#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "game/cosmetics/cosmetic_data.h"
#include "game/cosmetics/unlock_manager.h"

/// The cosmetics that exist, in the settings' order, and which of them the player has.
class CosmeticManager : public VXCore::SceneSingleton<CosmeticManager> {
public:
    /// Used as it stands until settings arrive, so it should already be in their order.
    std::vector<CosmeticData> m_authoredCosmetics;
    /// What every player starts with.
    CosmeticData m_defaultCosmetic;

    /// Sorts the settings' cosmetic order in place and gives its client ids.
    static std::vector<std::string> SortCosmeticOrder();

    /// An id that no cosmetic has is logged and changes nothing.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    bool IsClientIDValid(const std::string& clientID) const;
    bool HasUnlockedCosmetic(const std::string& clientID) const { return m_cosmeticManager.HasUnlockedItem(clientID); }
    int NumberOfUnlocks() const { return m_cosmeticManager.NumberOfCosmeticsUnlocked(); }
    /// How many there are besides the default; at least 1.
    int NumberOfCosmetics() const;

    /// The default cosmetic for an unknown id.
    const CosmeticData& GetCosmeticFromClientID(const std::string& clientID) const;
    const std::string& GetClientIDOfCurrentCosmetic() const { return m_cosmeticManager.GetCurrentCosmetic(); }
    const CosmeticData& GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    const engine::Template& GetEquipped() const { return GetEquippedCosmetic().itemTemplate; }

    std::vector<CosmeticData> GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// -1 when the equipped cosmetic is not in that list.
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    /// Empty for an index outside that list.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;

    // Steps round the unlocked cosmetics.
    std::string GetNextCosmeticID() const { return Step(1); }
    std::string GetPreviousCosmeticID() const { return Step(-1); }
    const CosmeticData& GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    void CycleForwardsThroughCosmetics() { m_cosmeticManager.Equip(GetNextCosmeticID()); }
    void CycleBackwardThroughCosmetics() { m_cosmeticManager.Equip(GetPreviousCosmeticID()); }

private:
    void Init() override;
    void OnStart() override { m_cosmeticManager.ConfigureSystem(m_defaultCosmetic.clientID); }

    void GameSettingsReceived();
    std::string Step(int direction) const;

    std::vector<CosmeticData> m_cosmetics;
    UnlockManager m_cosmeticManager;
};
