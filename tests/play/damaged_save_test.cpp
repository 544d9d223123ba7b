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

    /// Gives one counter of the progress bucket a number that no integer holds, as a hand or a faulty disk might,
    /// and leaves the rest of the file as it was. The bucket's damaged text.
    std::string DamageProgress() const {
        using VXCore::Compression::CompressStringGZip, VXCore::Compression::DecompressStringGZip;
        auto file = nlohmann::json::parse(platform::ReadFile(PreferencesFile()).value());
        json::Value envelope = json::Read(file[BUCKET].get<std::string>()).value();
        const std::string values = DecompressStringGZip(envelope.At("data").TextOrEmpty()).value();
        const std::regex counter(R"(("upgrade_unafford_cost[^"]*":)\d+)");
        const std::string tooLong = "99999999999999999999";
        const std::string damaged =
            std::regex_replace(values, counter, "$1" + tooLong, std::regex_constants::format_first_only);
        EXPECT_NE(damaged, values);
        envelope.As<json::Table>()->Set("data", CompressStringGZip(damaged));
        file[BUCKET] = json::Write(envelope).value();
        platform::ReplaceFile(PreferencesFile(), file.dump(1));
        return file[BUCKET];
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
    const std::string damaged = DamageProgress();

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

} // namespace
