/*
 * Checks the arithmetic behind upgrades as tables of inputs and exact results: what a level costs,
 * what value it gives and how that value and coin amounts are written as text. Nothing is drawn or
 * saved.
 */
#include "game/upgrades/upgrade_data.h"

#include "game/progress/coin_format.h"
#include "support/engine_test.h"

namespace {

using UpgradeDataTest = EngineTest;

// A linear step is rounded to a whole number first, halves to the even one: 100 + 2 * 2 = 104, but
// 100 + 2 * 4 = 108. The quadratic curve cuts its result: 10 + 1.5 * 9 = 23.5 gives 23. Manual
// entries win over exponential, which wins over quadratic, and a level past the entries takes the
// last.
TEST_F(UpgradeDataTest, CostsFollowTheirCurveAndNeverWrap) {
    const struct {
        UpgradeCost m_rule;
        int m_level;
        int64_t m_cost;
    } cases[] = {
        {{.initialValue = 100, .increaseValue = 2.5f}, 2, 104},
        {{.initialValue = 100, .increaseValue = 3.5f}, 2, 108},
        {{.quadratic = true, .initialValue = 10, .increaseValue = 1.5f}, 3, 23},
        {{.exponential = true, .initialValue = 50, .increaseValue = 1.1f}, 0, 50},
        {{.exponential = true, .quadratic = true, .initialValue = 3, .increaseValue = 2}, 5, 96},
        {{.exponential = true, .manualEntry = {5, 6, 7.9f}}, 7, 7},
        {{.exponential = true, .initialValue = 50, .increaseValue = 2}, 500, INT64_MAX},
        {{.initialValue = 1, .increaseValue = 1e18f}, 100, INT64_MAX},
        {{.initialValue = 10, .increaseValue = -5}, 3, 0},
    };
    for (const auto& [rule, level, cost] : cases) {
        UpgradeData data;
        data.SetUpgradeCostObject(rule);
        EXPECT_EQ(data.GetCost(level), cost);
    }
}

TEST_F(UpgradeDataTest, AnInternalCapStopsTheValueButNotTheLevelOrItsText) {
    UpgradeData data;
    data.SetUpgradeValueObject({.initialValue = 1, .increaseValue = 0.5f});
    data.SetUpgradeLevelCapObject({.isCapped = true, .cappedInternal = true, .maxLevel = 5});
    // The value stops at level 5, 1 + 5 * 0.5, while the text still follows level 9, 1 + 9 * 0.5.
    EXPECT_EQ(data.GetValue(9, true), 3.5f);
    EXPECT_EQ(data.GetValueFormatted(9), "5.5s");
    EXPECT_EQ(data.GetValueFormatted(22), "12s");
    EXPECT_FALSE(data.IsAtLevelCap(9));

    data.SetUpgradeLevelCapObject({.isCapped = true, .maxLevel = 5});
    EXPECT_FALSE(data.IsAtLevelCap(4));
    EXPECT_TRUE(data.IsAtLevelCap(5));
}

TEST_F(UpgradeDataTest, CoinsAreGroupedAsTheDeviceWritesThem) {
    m_platform->m_device.m_language = "en";
    EXPECT_EQ(FormatCoins(999), "999");
    EXPECT_EQ(FormatCoins(-123456), "-123,456");
    EXPECT_EQ(FormatCoins(1234567, "0"), "1234567");
    m_platform->m_device.m_language = "pt-BR";
    EXPECT_EQ(FormatCoins(1234567), "1.234.567");
}

} // namespace
