/*
 * Checks the usage counters and session reports of a whole game run. Tests start and quit the
 * game, move the clock by hand and pause the world, then read the results from the UseStatsManager
 * or from the saved values behind it. Start must come before Stats, which reaches the manager
 * through the Keystone.
 */
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/stats/use_stats_manager.h"
#include "core/ui/pop_up_base.h"
#include "core/utils/time_utils.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

namespace {

using namespace VXCore;
using VXAnalytics::Param;

class UseStatsTest : public GameTest {
protected:
    static UseStatsManager& Stats() { return *Keystone::Instance().Core().GetUseStats(); }
    static void Pass(double seconds) { platform::Get().m_clock.Shift(seconds); }
    static void SetPaused(bool paused) { engine::World::Get().SetPaused(paused); }
};

TEST_F(UseStatsTest, CountsBootsSessionsAndPlaysAcrossAnUpdate) {
    Start();
    const int64_t installed = Stats().GetInstallTime();
    EXPECT_NEAR(installed, TimeUtils::GetEpochTimeMills(), 1000);
    EXPECT_FALSE(Stats().GetHasBeenUpdated());
    Vexlin::RecordNewPlay();
    // Coming back from a pause opens a new session, so this run has two and the next start brings
    // the total to three.
    SetPaused(true);
    SetPaused(false);
    Quit();

    m_settings.m_platform.m_clock.Shift(60);
    Start();
    Vexlin::RecordNewPlay();
    EXPECT_EQ(Stats().GetInstallTime(), installed);
    EXPECT_EQ(Stats().GetNumberOfBoots(), 2);
    EXPECT_EQ(Stats().GetNumberOfSessions(), 3);
    EXPECT_EQ(Stats().GetTotalNumberOfPlays(), 2);
    EXPECT_EQ(Stats().GetNumberOfPlaysThisBoot(), 1);
    // The count for a version leaves out the boot that began it: two boots give 1, and the first
    // boot after the update below gives 0. Sessions do count from 1.
    EXPECT_EQ(Vexlin::GetInt(BucketUseStats::BOOT_COUNT_THIS_VERSION, -1), 1);
    // Rewriting the stored versions makes the next start look like the first one after an update.
    Vexlin::SetString(BucketUseStats::CURRENT_INSTALL_VERSION, "1.0.0.1");
    Vexlin::SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "1.0.0.1");
    Quit();

    Start();
    EXPECT_TRUE(Stats().GetHasBeenUpdated());
    EXPECT_EQ(Stats().GetNumberOfBoots(), 3);
    EXPECT_EQ(Vexlin::GetInt(BucketUseStats::BOOT_COUNT_THIS_VERSION, -1), 0);
    EXPECT_EQ(Vexlin::GetInt(BucketUseStats::SESSION_COUNT_THIS_VERSION, -1), 1);
}

TEST_F(UseStatsTest, EachSecondInTheForegroundCountsOnce) {
    Start();
    Pass(10);
    SetPaused(true);
    EXPECT_EQ(Stats().GetAccumulativeSessionTimeSeconds(), 10);
    // Time in the background is left out: 10 seconds before the pause and 20 after it make 30.
    Pass(500);
    SetPaused(false);
    Pass(20);
    EXPECT_EQ(Stats().GetAccumulativeSessionTimeSeconds(), 30);
    Quit();

    Start();
    // A clock set back an hour must not take anything off the total carried over from the last
    // run.
    Pass(-3600);
    EXPECT_EQ(Stats().GetAccumulativeSessionTimeSeconds(), 30);
}

TEST_F(UseStatsTest, ASessionOverASecondLongIsReportedWithWhatWasOnTop) {
    Start();
    Stats().HandlePause(false);
    const int64_t start = TimeUtils::GetEpochTimeMills();
    engine::Object& canvas = *Keystone::Instance().Core().GetCanvas();
    // The sort order puts this screen on top although "LowScreen" is added later. Among the
    // pop-ups the last active one counts, so "Over" is reported and the inactive "Hidden" passed
    // over.
    canvas.AddChild("HighScreen").Add<engine::ui::Canvas>().m_sortOrder = 9999;
    canvas.AddChild("LowScreen");
    for (const char* name : {"Under", "Over", "Hidden"}) canvas.AddChild(name).Add<PopUpBase>();
    canvas.Find("Hidden")->SetActive(false);

    // Exactly one second is still too short for a report. Only at two seconds, 2000 ms, are the
    // parameters filled in.
    Pass(1);
    EXPECT_THAT(Stats().SessionLengthParams(), testing::IsEmpty());
    Pass(1);
    const std::vector<Param> expected{
        {"start_time", start}, {"end_time", start + 2000}, {"session_length", int64_t{2000}},
        {"ad_showing", false}, {"pop_up_name", "Over"},    {"screen_name", "HighScreen"}};
    EXPECT_EQ(Stats().SessionLengthParams(), expected);
}

} // namespace
