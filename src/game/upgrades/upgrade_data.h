#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What each level of an upgrade costs, and when it is offered for a video or hinted at.
struct UpgradeCost {
    bool exponential = false;
    /// Ignored when `exponential`; with neither, the cost is linear.
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0;
    /// Negative for never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1 for never.
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    /// When not empty, the cost of each level, in place of the formula.
    std::vector<float> manualEntry;
};

/// What each level of an upgrade is worth.
struct UpgradeValue {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    std::vector<float> manualEntry;
};

struct UpgradeLevelCap {
    bool isCapped = false;
    /// Levels past the cap can still be bought, but the value stops growing.
    bool cappedInternal = false;
    int maxLevel = 0;
};

/// The rules of one upgrade. With `localised`, its name and formats are localisation keys.
class UpgradeData {
public:
    /// Never negative.
    int64_t GetCost(int level) const;
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const;

    /// `format` is a number pattern such as "#,##0".
    std::string GetCostFormatted(int level, const std::string& format, bool localised = false) const;
    /// Of the value without its internal cap.
    std::string GetValueFormatted(int level, bool localised = false) const;
    std::string GetName(bool localised = false) const;

    const std::string& GetCostAdLocation() const { return m_cost.videoRewardAdLocation; }
    int GetCantAffordVideoRewardTarget() const { return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer; }
    int GetGamesPlayedThisBootForVideoReward() const { return m_cost.gamesPlayedThisBootBeforeAdsOffered; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint() const { return m_cost.attemptsWhilstAvailableBeforeUpgradeHint; }

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_costFormat = "${0}";
    std::string m_benefitFormat = "{0}s";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
};
