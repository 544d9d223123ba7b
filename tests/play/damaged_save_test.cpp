#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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
namespace fs = std::filesystem;

constexpr auto BUCKET = BucketGameplaySubmodule::BUCKET_KEY;

enum class Damage { BUCKET, FILE, DIRECTORY };

bool IsDamagedName(const Path& path) {
    return path.filename().string().find(".damaged-") != std::string::npos;
}

/// A damaged text and the name, less its number, of the file beside the preferences that keeps it.
struct Damaged {
    std::string m_keptAs;
    std::string m_text;
};

class DamagedSaveTest : public PlayTest {
protected:
    Path DataDirectory() const { return m_settings.m_platform.m_dataDirectory; }
    Path PreferencesFile() const { return DataDirectory() / "preferences.json"; }

    /// Plays past the first castle and quits. The standing that the save then holds.
    drive::Standing PlayAndQuit() {
        StartAtHome();
        Grant(UpgradeNames::ARMY_SIZE, 6);
        drive::Autoplay(*m_game, LevelManager::Instance()->GetLevelChunkCount() + 1, false);
        const auto played = GetStanding();
        EXPECT_GE(played.m_level, 1);
        Quit();
        return played;
    }

    /// The next session, as far as its first pause has saved.
    void StartPauseAndResume() {
        StartAtHome();
        m_game->Pause();
        m_game->Resume();
    }

    Damaged DamageSave(Damage damage) const {
        if (damage == Damage::BUCKET) return {fmt::format("preferences.json.{}.damaged-", BUCKET), DamageBucket()};
        if (damage == Damage::DIRECTORY) {
            platform::RemoveFile(PreferencesFile());
            fs::create_directory(PreferencesFile());
            return {};
        }
        std::string text = platform::ReadFile(PreferencesFile()).value();
        text.resize(text.size() / 2);
        platform::ReplaceFile(PreferencesFile(), text);
        return {"preferences.json.damaged-", text};
    }

    void ExpectKeptOnce(const Damaged& damaged) const {
        EXPECT_EQ(platform::ReadFile(DataDirectory() / (damaged.m_keptAs + "1")), damaged.m_text);
        EXPECT_FALSE(platform::FileExists(DataDirectory() / (damaged.m_keptAs + "2")));
    }

    /// Runs `session` in a child process that is killed right after the nth change to the preferences files. False
    /// when it came through with fewer changes.
    bool KilledAfterChange(int change, const std::function<void()>& session) {
        const pid_t child = fork();
        if (child == 0) {
            int changes = 0;
            platform::OnFileChanged([&](const Path& path) {
                if (path.filename().string().starts_with("preferences.json") && ++changes == change) raise(SIGKILL);
            });
            try {
                session();
            } catch (...) {
                _exit(1);
            }
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        return killed;
    }

    /// From the moment a start finds the damage until its repair is on disk, a kill leaves the last good progress.
    /// With `movesAsideFail` the disk refuses every move to a damaged name, at the next start too, so that nothing is
    /// kept and no line may say otherwise; the session then goes on to quit.
    void ExpectAKillAfterAnyChangeToKeepTheProgress(Damage damage, bool movesAsideFail = false) {
        const auto played = PlayAndQuit();
        const Damaged damaged = DamageSave(damage);
        const Path saved = m_directory.Path() / "saved";
        fs::copy(DataDirectory(), saved, fs::copy_options::recursive);
        const auto expectKept = [&] {
            if (!movesAsideFail) return ExpectKeptOnce(damaged);
            EXPECT_THAT(m_log.Text(), testing::Not(testing::HasSubstr(".damaged-")));
        };
        if (movesAsideFail) platform::FailFileChanges(IsDamagedName);
        for (int change = 1;; ++change) {
            SCOPED_TRACE(fmt::format("killed after change {}", change));
            fs::remove_all(DataDirectory());
            fs::copy(saved, DataDirectory(), fs::copy_options::recursive);
            const bool killed = KilledAfterChange(change, [&] {
                StartPauseAndResume();
                if (movesAsideFail) Quit();
                expectKept();
            });
            StartAtHome();
            EXPECT_EQ(GetStanding(), played);
            expectKept();
            Kill();
            if (!killed) break;
        }
        platform::FailFileChanges({});
    }

    /// Gives one counter of a bucket a number that no integer holds, as a hand or a faulty disk might, and leaves
    /// the rest of the file as it was. The bucket's damaged text.
    std::string DamageBucket(const char* bucket = BUCKET, const char* counter = "upgrade_unafford_cost") const {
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
    const auto played = PlayAndQuit();
    const std::string damaged = DamageBucket();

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
        fs::remove_all(DataDirectory());
        StartAtHome();
        Fight();
        m_game->Pause();
        m_game->Resume();
        Tap("CollectButton");
        m_game->Wait(1);
        Kill();
        DamageBucket(bucket, counter);

        for (int start = 0; start < 2; ++start) {
            StartAtHome();
            EXPECT_EQ(drive::GetStanding().m_coins, 35) << "start " << start;
            Quit();
        }
    }
}

TEST_F(DamagedSaveTest, ARepairedBucketSurvivesAKillAfterAnyChangeToTheFiles) {
    ExpectAKillAfterAnyChangeToKeepTheProgress(Damage::BUCKET);
}

TEST_F(DamagedSaveTest, AFileRepairedFromItsLastGoodCopySurvivesAKillAfterAnyChangeToTheFiles) {
    ExpectAKillAfterAnyChangeToKeepTheProgress(Damage::FILE);
}

// A disk fault can refuse the move aside; the damage left in place must still never become the last good copy.
TEST_F(DamagedSaveTest, ATruncatedFileThatCannotBeMovedAsideLeavesTheLastGoodProgressAfterAKillAtAnyChange) {
    ExpectAKillAfterAnyChangeToKeepTheProgress(Damage::FILE, true);
}

TEST_F(DamagedSaveTest, ADirectoryThatCannotBeMovedAsideLeavesTheLastGoodProgressAfterAKillAtAnyChange) {
    ExpectAKillAfterAnyChangeToKeepTheProgress(Damage::DIRECTORY, true);
}

TEST_F(DamagedSaveTest, ARepairWhoseWritesFailIsMadeAgainAtTheNextStart) {
    for (const Damage damage : {Damage::BUCKET, Damage::FILE}) {
        const auto played = PlayAndQuit();
        const Damaged damaged = DamageSave(damage);
        // Each write of the preferences goes through this name, which a directory holds.
        const Path blocked = Path(PreferencesFile()) += ".tmp";
        fs::create_directory(blocked);
        StartPauseAndResume();
        Quit();
        fs::remove(blocked);
        StartAtHome();
        EXPECT_EQ(GetStanding(), played);
        ExpectKeptOnce(damaged);
        Quit();
    }
}

} // namespace
