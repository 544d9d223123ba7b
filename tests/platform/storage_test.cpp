/*
 * Puts the preferences file through restarts, damage, failed writes and kills, and checks what the
 * next start reads. A second Preferences object on the same path plays the restart. Most tests
 * first flush 1 and then 2, which leaves 2 in the file and 1 in the last good copy beside it, so
 * the value read back tells which of them was used. FailFileChanges makes chosen paths fail, and
 * the captured log shows what was reported. The last test is about seeded random draws.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/sandbox.h"

namespace {

using namespace platform;

class Storage : public testing::Test {
protected:
    TempDirectory m_directory;
    LogCapture m_log;
    // Built from m_directory, so it has to be declared after it.
    Path m_file = m_directory.Path() / "preferences.json";
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
    Preferences written(m_file, FileAccess::OWNER_ONLY);
    written.SetInt("int", INT32_MIN);
    written.SetFloat("whole float", 3);
    written.SetFloat("float", 0.1f);
    // JSON has no number for this, so the key is expected to be missing after the restart.
    written.SetFloat("nan", NAN);
    written.SetString("text", "grüße\n");
    ASSERT_TRUE(written.Flush());

    const Preferences read(m_file);
    EXPECT_EQ(read.GetInt("int"), INT32_MIN);
    EXPECT_EQ(read.GetFloat("whole float"), 3);
    // A float without a fraction must not come back as an int, so the default is returned.
    EXPECT_EQ(read.GetInt("whole float", -1), -1);
    EXPECT_EQ(read.GetFloat("float"), 0.1f);
    EXPECT_FALSE(read.HasKey("nan"));
    EXPECT_EQ(read.GetString("text"), "grüße\n");
    EXPECT_EQ(std::filesystem::status(m_file).permissions(), std::filesystem::perms(0600));
}

TEST_F(Storage, ADamagedFileIsMovedAsideAndTheLastGoodCopyUsed) {
    for (const int coins : {1, 2}) {
        Preferences preferences(m_file);
        preferences.SetInt("coins", coins);
        preferences.Flush();
    }
    int number = 0;
    // In turn an empty file, one cut short, one whose top level is no object, a value of a kind
    // that is not stored and a number beyond the range of a float.
    for (const char* damage : {"", "{\"coins\": 9", "[1]", "{\"coins\": {}}", "{\"coins\": 1e300}"}) {
        ReplaceFile(m_file, damage);
        // Expecting 1 in every round also shows that a repair leaves the last good copy alone; had
        // the damaged file replaced it, the next round would find nothing to read.
        EXPECT_EQ(Preferences(m_file).GetInt("coins"), 1) << damage;
        // The path is copied first because += would change m_file itself.
        EXPECT_EQ(ReadFile(Path(m_file) += ".damaged-" + std::to_string(++number)), damage);
    }
    // As a kill leaves it once the damaged file is moved aside.
    RemoveFile(m_file);
    EXPECT_EQ(Preferences(m_file).GetInt("coins"), 1);
    EXPECT_TRUE(m_log.Contains("using the last good copy"));
}

TEST_F(Storage, AFailedWriteNamesTheFileThatFailedAndWhy) {
    const Path temporary = Path(m_file) += ".tmp";
    const struct {
        Path m_directory;
        const char* m_faulty;
        std::string m_logged;
    } cases[] = {
        {temporary, nullptr, "cannot write " + temporary.string() + ": Is a directory"},
        {m_file, nullptr, "cannot move " + temporary.string() + " to preferences.json: Is a directory"},
        {{}, "preferences.json", "cannot move " + temporary.string() + " to preferences.json: Input/output error"},
    };
    for (const auto& [directory, faulty, logged] : cases) {
        SCOPED_TRACE(logged);
        if (!directory.empty()) std::filesystem::create_directory(directory);
        FailFileChanges([&](const Path& path) { return faulty && path.filename() == faulty; });
        EXPECT_FALSE(ReplaceFile(m_file, "{}"));
        EXPECT_TRUE(m_log.Contains(logged)) << m_log.Text();
        // Only in the first case is something left at the temporary path, and that is the
        // directory made by the test.
        EXPECT_EQ(FileExists(temporary), directory == temporary) << "a failed write leaves nothing behind";
        std::filesystem::remove_all(directory);
    }
    FailFileChanges({});
}

TEST_F(Storage, AnUnreadableFileThatCannotBeMovedAsideNeverBecomesTheLastGoodCopy) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "a truncated file");
        for (const int coins : {1, 2}) {
            Preferences preferences(m_file);
            preferences.SetInt("coins", coins);
            preferences.Flush();
        }
        const Path copy = Path(m_file) += ".bak";
        const auto lastGood = ReadFile(copy);
        if (directory) {
            RemoveFile(m_file);
            std::filesystem::create_directory(m_file);
        } else {
            ReplaceFile(m_file, "{\"coins\": ");
        }
        // Every move to a ".damaged-" name fails from here on, so the unreadable file stays where
        // it is.
        FailFileChanges([](const Path& path) { return path.string().find(".damaged-") != std::string::npos; });

        // Marks the end of the log so far, so that the second pass does not match messages of the
        // first.
        const size_t logged = m_log.Text().size();
        Preferences preferences(m_file);
        EXPECT_EQ(preferences.GetInt("coins"), 1);
        const std::string said = m_log.Text().substr(logged);
        EXPECT_THAT(said,
                    testing::HasSubstr("unreadable and cannot be moved aside (Input/output error); using the last"));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(".damaged-")));
        EXPECT_EQ(ReadFile(copy), lastGood) << "the start's repair, written or not, leaves the copy it came from";
        // A truncated file can be replaced, so both flushes succeed, the file ends at 4 and the
        // copy moves on. A directory cannot be replaced by a file: both flushes fail and the next
        // start still reads 1 from the copy.
        for (const int coins : {3, 4}) {
            preferences.SetInt("coins", coins);
            EXPECT_EQ(preferences.Flush(), !directory);
        }
        EXPECT_EQ(Preferences(m_file).GetInt("coins"), directory ? 1 : 4);
        EXPECT_EQ(ReadFile(copy) == lastGood, directory) << "once a repair is on disk, a flush keeps what it replaces";

        // The second pass needs an empty directory and working file changes to build its own pair
        // of files.
        FailFileChanges({});
        std::filesystem::remove_all(m_directory.Path());
        std::filesystem::create_directory(m_directory.Path());
    }
}

TEST_F(Storage, WhenNeitherCopyReadsEachIsKeptAsideOnce) {
    for (const int coins : {1, 2}) {
        Preferences preferences(m_file);
        preferences.SetInt("coins", coins);
        preferences.Flush();
    }
    const Path copy = Path(m_file) += ".bak";
    ReplaceFile(m_file, "{\"coins\": ");
    ReplaceFile(copy, "{\"coins\": 1,");
    for (int start = 0; start < 3; ++start) {
        Preferences preferences(m_file);
        // The first start has nothing to read and gives the default 0. It then flushes 6 and 7, so
        // later starts find a good file and move nothing aside, which is why no second damaged
        // name may appear.
        EXPECT_EQ(preferences.GetInt("coins"), start == 0 ? 0 : 7);
        // The second flush is the first to find a file to make the last good copy.
        for (const int coins : {6, 7}) {
            preferences.SetInt("coins", coins);
            preferences.Flush();
        }
    }
    EXPECT_EQ(ReadFile(Path(m_file) += ".damaged-1"), "{\"coins\": ");
    EXPECT_EQ(ReadFile(Path(copy) += ".damaged-1"), "{\"coins\": 1,");
    for (const Path& kept : {Path(m_file) += ".damaged-2", Path(copy) += ".damaged-2"}) EXPECT_FALSE(FileExists(kept));
    EXPECT_TRUE(m_log.Contains(copy.string() + " is unreadable and was moved to preferences.json.bak.damaged-1"));
}

TEST_F(Storage, AKillDuringAFlushLeavesTheOldFileOrTheNew) {
    constexpr size_t SIZE = 200'000;
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        // The child never leaves this loop, so it cannot go on to run the fixture's cleanup in the
        // shared directory.
        if (writer == 0) {
            Preferences preferences(m_file);
            for (int i = 0;; ++i) {
                preferences.SetString("text", std::string(SIZE, static_cast<char>('a' + i % 26)));
                preferences.Flush();
            }
        }
        while (!FileExists(m_file)) std::this_thread::yield();
        // Moves the kill by 1.7 ms a round, from 0 to about 41 ms after the file is seen, so that
        // it lands at different points of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so nothing can still write while the file is read.
        waitpid(writer, nullptr, 0);

        const std::string text = Preferences(m_file).GetString("text");
        ASSERT_EQ(text.size(), SIZE);
        // An empty log shows that the file itself was whole, not that the copy stepped in for it.
        ASSERT_EQ(m_log.Text(), "");
    }
}

TEST(RandomDraws, StayInRangeAndRepeatWithTheSeed) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    // The upper bound is left out, so only -1, 0 and 1 may appear, and 200 draws are ample to see
    // all three.
    for (int i = 0; i < 200; ++i) seen.insert(first.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(first.Range(5, 5), 5);
    first.Seed(7);
    // After 201 draws the new seed must bring the first generator back to the start, level with
    // the second one. The span of this range does not fit in an int.
    EXPECT_EQ(first.Range(INT32_MIN, INT32_MAX), second.Range(INT32_MIN, INT32_MAX));
}

} // namespace
