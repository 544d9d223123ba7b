/*
 * Computes what an upgrade costs and is worth at a level, and formats both for display. Costs and
 * values share OnCurve, except that linear costs are worked out in whole numbers. The level cap
 * acts either on the value or on IsAtLevelCap, depending on cappedInternal.
 */
#include "game/upgrades/upgrade_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/facade/vexlin.h"
#include "game/progress/coin_format.h"
#include "game/progress/economy_math.h"

namespace {

/// The rule that costs and values share, in single precision.
template <class Rule>
float OnCurve(const Rule& rule, int level) {
    // A level outside the table takes the nearest end: with 3 entries, level 7 reads entry 2 and
    // level -1 reads entry 0.
    if (!rule.manualEntry.empty()) return rule.manualEntry[std::clamp<int>(level, 0, rule.manualEntry.size() - 1)];
    const auto initial = static_cast<float>(rule.initialValue);
    const auto steps = static_cast<float>(level);
    // With initial 10 and increase 2, level 3 gives 80 here; below, it gives 28 when quadratic and
    // 16 when linear.
    if (rule.exponential) return initial * std::pow(rule.increaseValue, steps);
    return initial + rule.increaseValue * (rule.quadratic ? steps * steps : steps);
}

std::string Fill(const std::string& format, const std::string& argument, bool localised) {
    return VXCore::FormatText(localised ? Vexlin::GetLocalisedText(format) : format, argument);
}

} // namespace

int64_t UpgradeData::GetCost(int level) const {
    const bool linear = m_cost.manualEntry.empty() && !m_cost.exponential && !m_cost.quadratic;
    // Linear costs stay in integers because a float can't hold every whole number above
    // 16,777,216. The step is rounded first: 100 plus 2.6 per level costs 130 at level 10, not
    // 126.
    const auto step = economy::Round<int64_t>(m_cost.increaseValue);
    const int64_t cost = linear ? economy::Add(m_cost.initialValue, economy::Multiply<int64_t>(step, level))
                                : economy::Truncate<int64_t>(OnCurve(m_cost, level));
    // A falling cost stops at free: 10 with a step of -3 would be -5 at level 5.
    return std::max<int64_t>(cost, 0);
}

float UpgradeData::GetValue(int level, bool capped) const {
    // With an internal cap at 10, level 14 is valued as level 10, but just for callers that pass
    // `capped`.
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) level = std::min(level, m_levelCap.maxLevel);
    return OnCurve(m_value, level);
}

bool UpgradeData::IsAtLevelCap(int level) const {
    // With maxLevel 10, level 9 is below the cap and level 10 is at it; an internal cap gives
    // false at any level.
    return m_levelCap.isCapped && !m_levelCap.cappedInternal && level >= m_levelCap.maxLevel;
}

std::string UpgradeData::GetCostFormatted(int level, const std::string& format, bool localised) const {
    return Fill(m_costFormat, FormatCoins(GetCost(level), format), localised);
}

std::string UpgradeData::GetValueFormatted(int level, bool localised) const {
    // Shows up to seven significant digits without trailing zeros, so 1.50 appears as 1.5.
    return Fill(m_benefitFormat, fmt::format("{:.7G}", GetValue(level, false)), localised);
}

std::string UpgradeData::GetName(bool localised) const {
    return localised ? Vexlin::GetLocalisedText(m_name) : m_name;
}
