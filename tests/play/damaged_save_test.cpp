#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/json/text.h"
#include "core/utils/compression.h"
#include "game/levels/level_manager.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/upgrade_manager.h"
#include "platform/files.h"
#include "support/play_test.h"

namespace {

using drive::GetStanding;
using platform::Path;

constexpr auto BUCKET = BucketGameplaySubmodule::BUCKET_KEY;

class DamagedSaveTest : public PlayTest {
protected:
    Path PreferencesFile() const { return m_settings.m_platform.m_dataDirectory / "preferences.json"; }

    /// Gives one counter of a bucket a number that no integer holds, as a hand or a faulty disk might, and leaves
    /// the rest of the file as it was. The bucket's damaged text.
    std::string Damage(const char* bucket = BUCKET, const char* counter = "upgrade_unafford_cost") const {
        using VXCore::Compression::CompressStringGZip, VXCore::Compression::DecompressStringGZip;
        auto file = nlohmann::json::parse(platform::ReadFile(PreferencesFile()).value());
        json::Value envelope = json::Read(file[bucket].get<std::string>()).value();
        const std::string values = DecompressStringGZip(envelope.At("data").TextOrEmpty()).value();
        const std::regex number(fmt::format(R"(("{}[^"]*":)\d+)", counter));
        const std::string tooLong = "99999999999999999999";
        const std::string damaged =
            std::regex_replace(values, number, "$1" + tooLong, std::regex_constants::format_first_only);
        EXPECT_NE(damaged, values);
        envelope.As<json::Table>()->Set("data", CompressStringGZip(damaged));
        file[bucket] = json::Write(envelope).value();
        platform::ReplaceFile(PreferencesFile(), file.dump(1));
        return file[bucket];
    }
};

TEST_F(DamagedSaveTest, AProgressBucketThatNoLongerReadsStartsFromItsLastGoodCopy) {
    StartAtHome();
    Grant(UpgradeNames::ARMY_SIZE, 6);
    // Past the first castle.
    drive::Autoplay(*m_game, LevelManager::Instance()->GetLevelChunkCount() + 1, false);
    const auto played = GetStanding();
    ASSERT_GE(played.m_level, 1);
    Quit();
    const std::string damaged = Damage();

    StartAtHome();
    EXPECT_EQ(GetStanding(), played);
    const Path kept = Path(PreferencesFile()) += fmt::format(".{}.damaged-1", BUCKET);
    EXPECT_EQ(platform::ReadFile(kept), damaged);
    EXPECT_TRUE(m_log.Contains(kept.string()));

    // Each start and quit saves, so by now the last good copy holds what this build wrote.
    for (int start = 0; start < 2; ++start) {
        Quit();
        StartAtHome();
    }
    EXPECT_EQ(GetStanding(), played);
    EXPECT_EQ(platform::ReadFile(kept), damaged);
}

// A collect saves at once, so the last good copy is the save before it, which still owes the reward.
TEST_F(DamagedSaveTest, AFightCollectedBeforeAKillIsPaidOnceWhicheverBucketIsDamagedThen) {
    for (const auto& [bucket, counter] : {std::pair{BUCKET, "progress_manager_stage"},
                                          {BucketGameplay::BUCKET_KEY, BucketGameplay::TOTAL_STAGE_PROGRESS}}) {
        SCOPED_TRACE(bucket);
        Kill();
        std::filesystem::remove_all(m_settings.m_platform.m_dataDirectory);
        StartAtHome();
        Fight();
        m_game->Pause();
        m_game->Resume();
        Tap("CollectButton");
        m_game->Wait(1);
        Kill();
        Damage(bucket, counter);

        for (int start = 0; start < 2; ++start) {
            StartAtHome();
            EXPECT_EQ(drive::GetStanding().m_coins, 35) << "start " << start;
            Quit();
        }
    }
}

} // namespace
