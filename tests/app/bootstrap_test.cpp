/*
 * Starts the game and checks that it is set up once, and what a pause and a resume do. Saved
 * values show which steps come before the save, and the platform's record of calls shows the order
 * in which services are reached.
 */
#include "app/bootstrap.h"

#include <algorithm>

#include "core/events/core_events.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace {

using namespace VXCore;
using testing::ElementsAre;
using BootstrapTest = GameTest;

/// The calls since the last time, each as "service call", an analytics event as "event NAME", keeping only those
/// named.
std::vector<std::string> CallsAmong(const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    for (const platform::Call& call : platform::Get().m_calls.Take()) {
        // An analytics call with the first argument "session_length" becomes "event
        // session_length"; another call becomes, say, "ads pause". Order and repeats are kept.
        std::string name = call.m_call == "event" ? "event " + call.m_args.at(0) : call.m_service + " " + call.m_call;
        if (std::ranges::count(wanted, name)) names.push_back(std::move(name));
    }
    return names;
}

TEST_F(BootstrapTest, ASecondOneBuildsNothingAndRemovesItsObject) {
    Start();
    const SaveDataManager* store = Keystone::Instance().Core().m_saveDataManager;
    const engine::Ref<engine::Object> copy = engine::CreateObject("Copy");
    copy->Add<Bootstrap>();
    m_game->Wait(0.1);
    // The reference turns false once its object is destroyed. The unchanged store and a boot count
    // of 1 show that the first set-up was left alone.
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
    // The low-priority listener did run: its value is in memory, but it was set after the save.
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "low"), 1);

    // Starting again reads the values back from the save, so only what was set before it is still
    // there.
    Start();
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "high"), 1);
    EXPECT_EQ(Vexlin::GetInt(BucketAds::ADS_WATCHED, 0, "low"), 0);
}

// The game's own components hear the pause first, so that what they store goes into the save.
TEST_F(BootstrapTest, APauseAndAResumeReachTheServicesInTheirOrder) {
    Start();
    m_game->Wait(2);
    // Drops the calls made while starting, which would otherwise be counted with those of the
    // pause.
    platform::Get().m_calls.Take();

    m_game->Pause();
    // Notifications are expected twice, before the other services and again after the ads have
    // paused.
    EXPECT_THAT(CallsAmong({"notifications schedule", "event session_length", "ads pause"}),
                ElementsAre("notifications schedule", "event session_length", "ads pause", "notifications schedule"));

    m_game->Resume();
    EXPECT_THAT(CallsAmong({"ads resume", "advertising_id request", "notifications cancel_all"}),
                ElementsAre("ads resume", "advertising_id request", "notifications cancel_all"));
}

} // namespace
