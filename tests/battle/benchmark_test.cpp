/*
 * Benchmarks three small fights and checks that the figures of the report fit together.
 */
#include "bench/benchmark.h"

#include <nlohmann/json.hpp>

#include "battle_test.h"

namespace {

TEST(BenchmarkTest, ReportsEveryFigureOfFightsOnSuccessiveSeeds) {
    const LogCapture log;
    const auto report = bench::RunBenchmark({.m_army = 3, .m_enemies = 3}, 3, false);
    EXPECT_EQ(report.at("unfinished"), 0);
    // Strict, so three seeds that gave fights of one length, with the median equal to the maximum,
    // would fail.
    EXPECT_LT(report.at("fight_s_median"), report.at("fight_s_max"));
    EXPECT_LT(report.at("physics_ms_mean"), report.at("frame_ms_mean"));
    for (const char* figure : {"runs", "physics_ms_mean", "frame_ms_p99", "peak_rss_mb"})
        EXPECT_GT(report.at(figure), 0);
}

} // namespace
