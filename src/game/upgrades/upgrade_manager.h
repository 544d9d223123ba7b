#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/behaviour/scene_singleton.h"
#include "engine/scene/event.h"
#include "game/upgrades/upgrade_data.h"
#include "game/upgrades/upgrade_names.h"
#include "settings/game_settings.h"

/// The named upgrades, each with its rules and its saved level; and the time away that one of them pays for.
/// A name that was never registered reads as a free, worthless upgrade at level 0.
class UpgradeManager : public VXCore::SceneSingleton<UpgradeManager> {
public:
    using Settings = VXGameSettings::UpgradeSettings;
    using ButtonSettings = std::shared_ptr<VXGameSettings::VideoRewardButtonSettings>;

    /// As a level, any negative number means the current one.
    static constexpr int CURRENT_LEVEL = -1;
    // The absence that earns, in seconds, unless settings say otherwise.
    static constexpr float MIN_TIME_AWAY = 60;
    static constexpr float MAX_TIME_AWAY = 7200;

    /// With the upgrade's name, once its new level counts.
    static inline engine::Event<const std::string&> UpgradeUpgraded;

    void Register(const std::string& name, const Settings& settings, int defaultLevel);
    void Register(const std::string& name, UpgradeData data, int defaultLevel);
    void RegisterOfflineEarnings(const std::string& name, const Settings& settings, ButtonSettings buttonSettings,
                                 int defaultLevel);
    void RegisterOfflineEarnings(const std::string& name, UpgradeData data, int defaultLevel);
    /// Replaces the rules and keeps the level. Ignored for a name that is not registered yet.
    void UpdateUpgrade(const std::string& name, const Settings& settings);
    /// Ends the registration, and offers what was earned while the game was closed.
    void Configure(bool useLocalisedStrings);
    bool Localised() const { return m_useLocalisedStrings; }

    int GetLevel(const std::string& name) const { return Find(name).m_level; }
    int64_t GetCost(const std::string& name, int level = CURRENT_LEVEL) const;
    float GetValue(const std::string& name, int level = CURRENT_LEVEL) const;
    std::string GetCostFormatted(const std::string& name, int level, const std::string& format) const;
    std::string GetValueFormatted(const std::string& name, int level = CURRENT_LEVEL) const;
    std::string GetName(const std::string& name) const { return Rules(name).GetName(Localised()); }
    /// At the level cap or the value ceiling: no further level is for sale.
    bool IsAtLevelCap(const std::string& name) const;
    /// Ends the sale once the upgrade's value reaches `most`, beyond which the game takes no more. Call it after
    /// registering; new rules keep it.
    void SetValueCeiling(const std::string& name, float most);

    const std::string& GetCostAdLocation(const std::string& name) const { return Rules(name).GetCostAdLocation(); }
    int GetCantAffordVideoRewardTarget(const std::string& name) const {
        return Rules(name).GetCantAffordVideoRewardTarget();
    }
    int GetGamesPlayedThisBootForVideoReward(const std::string& name) const {
        return Rules(name).GetGamesPlayedThisBootForVideoReward();
    }
    bool GetAdPersists(const std::string& name) const { return Rules(name).GetAdPersists(); }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& name) const {
        return Rules(name).GetAttemptsWhilstAvailableBeforeUpgradeHint();
    }

    /// Raises the level by one. Charging for it, and minding the cap, is up to the caller.
    void Upgrade(const std::string& name, bool videoReward);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    /// Forgets the last upgrade if it was this one.
    void LastUpgradePurchasedForVideo(const std::string& name);

    /// Counts the time away from now.
    void ResetOfflineTime();

private:
    struct Slot {
        UpgradeData m_data;
        int m_level = 0;
        std::optional<float> m_valueCeiling;
    };

    void OnPause(bool paused) override;

    const Slot& Find(const std::string& name) const;
    const UpgradeData& Rules(const std::string& name) const { return Find(name).m_data; }
    int LevelOrCurrent(const std::string& name, int level) const { return level < 0 ? GetLevel(name) : level; }
    void CheckOfflineEarnings();

    std::map<std::string, Slot> m_upgrades;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;
    std::string m_lastUpgrade;

    /// Empty while there is no such upgrade.
    std::string m_offlineEarningsKey;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    ButtonSettings m_offlineEarningsButtonSettings;
};
