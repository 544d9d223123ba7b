#include "app/bootstrap.h"

#include "core/events/core_events.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "support/game_test.h"

namespace {

using namespace VXCore;
using BootstrapTest = GameTest;

TEST_F(BootstrapTest, ASecondOneBuildsNothingAndRemovesItsObject) {
    Start();
    const SaveDataManager* store = Keystone::Instance().Core().m_saveDataManager;
    const engine::Ref<engine::Object> copy = engine::CreateObject("Copy");
    copy->Add<Bootstrap>();
    m_game->Wait(0.1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Keystone::Instance().Core().m_saveDataManager, store);
    EXPECT_EQ(Vexlin::GetInt(BucketUseStats::BOOT_COUNT, 0), 1);
}

TEST_F(BootstrapTest, APauseSavesBetweenItsHighAndLowPriorityEvents) {
    Start();
    const auto high = CoreEvents::highPriorityOnApplicationPause.Listen(
        [](bool) { Vexlin::SetInt(BucketAds::ADS_WATCHED, 1, "high"); });
    const auto low = CoreEvents::lowPriorityOnApplicationPause.Listen(
        [](bool) { Vexlin::SetInt(BucketAds::ADS_WATCHED, 1, "low"); });
    m_game->Pause();
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "low"), 1);

    Start();
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "high"), 1);
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "low"), 0);
}

} // namespace
