#pragma once

#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "engine/render/bitmap.h"
#include "engine/scene/event.h"

/// The formations in their unlock order, and the one that the player has selected. A formation is unlocked when
/// the cosmetic of its client id is.
class FormationManager : public VXCore::SceneSingleton<FormationManager> {
public:
    struct FormationInformation {
        engine::BitmapPtr displayImage;
        std::string clientID;
        std::string localKey;
    };

    static inline engine::Event<> FormationUnlocked;
    static void SendFormationUnlocked() { FormationUnlocked.Raise(); }

    std::vector<FormationInformation> m_formationInformation;

    int NumberOfFormationsUnlocked() const;
    bool HasUnlockedFormation(const std::string& clientID) const;
    /// Equips its cosmetic, and leaves the selection as it is.
    void UnlockFormation(const std::string& clientID);
    /// Some unlocked formation has never been selected.
    bool DoesHaveNewFormations() const;
    /// While the prize box is off, offers the next formation that the player's level has reached.
    void CheckNextUnlock();

    /// Selects the next unlocked formation.
    void FormationChanged();
    /// Since the last results screen.
    bool HasFormationChanged() const { return m_formationChanged; }

    /// The index is clamped to the list.
    std::string GetFormationFromIndex(int index) const;
    std::string GetCurrentFormationClientID() const { return GetFormationFromIndex(SelectedIndex()); }
    engine::BitmapPtr GetCurrentFormationImage() const { return GetDisplayImage(GetCurrentFormationClientID()); }
    /// These two are empty for an unknown id.
    engine::BitmapPtr GetDisplayImage(const std::string& clientID) const { return Information(clientID).displayImage; }
    std::string GetLocalKeyFromClientID(const std::string& clientID) const { return Information(clientID).localKey; }

private:
    void Init() override;
    void OnStart() override { TryUnlockFirstFormation(); }

    void GameSettingsReceived();
    void TryUnlockFirstFormation();
    int SelectedIndex() const;
    void Select(int index);
    FormationInformation Information(const std::string& clientID) const;

    std::vector<std::string> m_formationClientIDs;
    bool m_formationChanged = false;
};
