/*
 * Holds one slot per upgrade name, with its rules and its level, and answers price and value
 * queries from that slot. Registering reads the level from the save, and each `Upgrade` writes it
 * back. One of the upgrades may also be the one that pays for time away: registering it sets its
 * key and time limits, which `Configure` needs before it makes the first check. After that, a
 * pause stamps the time and a resume compares the clock with the stamp.
 */
#include "game/upgrades/upgrade_manager.h"

#include <algorithm>

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "game/popups/offline_earnings_pop_up.h"
#include "game/progress/economy_math.h"
#include "game/save/game_buckets.h"

namespace {

using Keys = BucketGameplaySubmodule;

// Cost, value and level cap are each optional; a part that the settings lack keeps what a new
// `UpgradeData` starts with.
UpgradeData RulesFrom(const UpgradeManager::Settings& settings) {
    UpgradeData data;
    data.SetName(settings.upgradeName);
    data.SetCostFormatString(settings.costFormat);
    data.SetBenefitFormatString(settings.benefitFormat);
    if (const auto& cost = settings.cost) {
        data.SetUpgradeCostObject({cost->exponential, cost->quadratic, cost->initialValue, cost->increaseValue,
                                   cost->numberOfUpgradesUnaffordableBeforeFreeOffer, cost->videoRewardAdLocation,
                                   cost->adPersistsWhenIgnored, cost->gamesPlayedThisBootBeforeAdsOffered,
                                   cost->attemptsWhilstAvailableBeforeUpgradeHint});
    }
    if (const auto& value = settings.value) {
        data.SetUpgradeValueObject({value->exponential, value->quadratic, value->initialValue, value->increaseValue});
    }
    if (const auto& cap = settings.levelCapSettings) {
        data.SetUpgradeLevelCapObject({cap->isCapped, cap->cappedInternal, cap->maxLevel});
    }
    return data;
}

/// "Upgrade.ArmySize" becomes "upgrade_armysize".
std::string AnalyticsID(std::string name) {
    // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence the
    // cast to `unsigned char`.
    for (char& c : name) c = c == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// The saved stamp has 32 bits; differences between stamps stay right when it wraps.
uint32_t NowStamp() {
    return static_cast<uint32_t>(VXCore::TimeUtils::GetEpochTimeSeconds());
}

} // namespace

void UpgradeManager::Register(const std::string& name, const Settings& settings, int defaultLevel) {
    Register(name, RulesFrom(settings), defaultLevel);
}

void UpgradeManager::Register(const std::string& name, UpgradeData data, int defaultLevel) {
    // A saved level wins over `defaultLevel`, and a negative one is raised to 0. The slot is
    // replaced as a whole, so registering a name again also drops its value ceiling.
    const int level = Vexlin::GetInt(Keys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name);
    m_upgrades[name] = {std::move(data), std::max(level, 0)};
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, const Settings& settings,
                                             ButtonSettings buttonSettings, int defaultLevel) {
    // This has to come first: the overload sets the default time limits, which the lines below
    // then replace with those from the settings.
    RegisterOfflineEarnings(name, RulesFrom(settings), defaultLevel);
    m_offlineEarningsButtonSettings = std::move(buttonSettings);
    m_minTimeAway = VXCore::TimeUtils::WholeSeconds(settings.minTimeAway);
    m_maxTimeAway = VXCore::TimeUtils::WholeSeconds(settings.maxTimeAway);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, UpgradeData data, int defaultLevel) {
    m_offlineEarningsKey = name;
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    Register(name, std::move(data), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& name, const Settings& settings) {
    if (const auto slot = m_upgrades.find(name); slot != m_upgrades.end()) slot->second.m_data = RulesFrom(settings);
}

void UpgradeManager::SetValueCeiling(const std::string& name, float most) {
    if (const auto slot = m_upgrades.find(name); slot != m_upgrades.end()) slot->second.m_valueCeiling = most;
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    m_useLocalisedStrings = useLocalisedStrings;
    // Until this is set, `OnPause` does nothing. A pause during registration would otherwise
    // overwrite the stamp before the time since the last session had been counted.
    m_initialised = true;
    if (!m_offlineEarningsKey.empty()) CheckOfflineEarnings();
}

int64_t UpgradeManager::GetCost(const std::string& name, int level) const {
    return Rules(name).GetCost(LevelOrCurrent(name, level));
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    return Rules(name).GetValue(LevelOrCurrent(name, level), true);
}

bool UpgradeManager::IsAtLevelCap(const std::string& name) const {
    const Slot& slot = Find(name);
    // The ceiling is compared with the value at the current level, so the purchase that reaches it
    // is still allowed and the next one is not. Without a ceiling only the level cap counts.
    return slot.m_data.IsAtLevelCap(slot.m_level) || (slot.m_valueCeiling && GetValue(name) >= *slot.m_valueCeiling);
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level, const std::string& format) const {
    return Rules(name).GetCostFormatted(LevelOrCurrent(name, level), format, Localised());
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    return Rules(name).GetValueFormatted(LevelOrCurrent(name, level), Localised());
}

void UpgradeManager::Upgrade(const std::string& name, bool videoReward) {
    const auto slot = m_upgrades.find(name);
    if (slot == m_upgrades.end()) return;
    // Read before the level goes up, so that the event reports the price of the level just bought
    // and not that of the next one.
    const int64_t cost = GetCost(name);
    const int level = slot->second.m_level = economy::Add(slot->second.m_level, 1);
    // Memory and save both hold the new level before the event is raised, so a subscriber that
    // asks for level, cost or value gets the new figures. `m_lastUpgrade` changes only at the end,
    // so during the event it still names the upgrade before.
    Vexlin::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, level, name);
    UpgradeUpgraded.Raise(name);
    using namespace VXAnalytics;
    VXCore::Keystone::Instance().Analytics().SendEvent(Events::UPGRADE_PRESSED,
                                                       {{Params::UPGRADE_ID, AnalyticsID(name)},
                                                        {Params::UPGRADE_COST, cost},
                                                        {Params::UPGRADE_LEVEL, level},
                                                        {Params::UPGRADE_REWARD_USED, videoReward}});
    m_lastUpgrade = name;
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& name) {
    if (m_lastUpgrade == name) m_lastUpgrade.clear();
}

void UpgradeManager::ResetOfflineTime() {
    // The save takes a signed int, so the stamp's bits are stored as one and cast back to unsigned
    // when read.
    Vexlin::SetInt(Keys::WHILE_AWAY_TIME_STAMP, static_cast<int>(NowStamp()));
}

void UpgradeManager::OnPause(bool paused) {
    if (m_offlineEarningsKey.empty() || !m_initialised) return;
    if (paused) {
        // Earnings on offer and not yet taken are counted again from the same stamp by a later start.
        if (!OfflineEarningsPopUp::IsShowing()) ResetOfflineTime();
    } else {
        CheckOfflineEarnings();
    }
}

const UpgradeManager::Slot& UpgradeManager::Find(const std::string& name) const {
    // Static, because callers receive a reference that has to outlive this call.
    static const Slot UNREGISTERED;
    const auto slot = m_upgrades.find(name);
    return slot == m_upgrades.end() ? UNREGISTERED : slot->second;
}

void UpgradeManager::CheckOfflineEarnings() {
    const uint32_t now = NowStamp();
    // With no stamp saved yet the default is the present, which makes the time away 0 and offers
    // nothing.
    const auto stamp = static_cast<uint32_t>(Vexlin::GetInt(Keys::WHILE_AWAY_TIME_STAMP, static_cast<int>(now)));
    // Unsigned subtraction survives the wrap: a stamp of 4294967290 and a clock of 4 give 10
    // seconds. Read as signed, a clock that was set back gives a negative number, which the next
    // line rejects.
    const auto away = static_cast<int>(now - stamp);
    // The minimum must be exceeded: with 60, an absence of 60 seconds earns nothing and one of 61
    // is paid in full.
    if (away <= 0 || static_cast<float>(away) <= m_minTimeAway || OfflineEarningsPopUp::IsShowing()) return;

    // Longer absences are cut to the maximum: with 7200, being away for 10000 seconds pays for
    // 7200.
    const int seconds = std::min(away, economy::Truncate<int>(m_maxTimeAway));
    if (auto* popUp = VXCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::TEMPLATE_NAME)) {
        popUp->Configure(seconds, GetValue(m_offlineEarningsKey), m_offlineEarningsButtonSettings);
    }
}
