#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "game/save/game_buckets.h"
#include "support/play_test.h"

namespace {

using Words = std::vector<std::string>;

/// Another program, which ends with this object at the latest.
class Process {
public:
    explicit Process(Words command) {
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        m_id = fork();
        if (m_id != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    ~Process() { Stop(); }

    bool IsRunning() {
        if (m_id > 0 && waitpid(m_id, &m_status, WNOHANG) != 0) m_id = 0;
        return m_id > 0;
    }
    /// These two give the status that `waitpid` reports: 0 for a clean exit.
    int Wait() {
        if (m_id > 0) waitpid(std::exchange(m_id, 0), &m_status, 0);
        return m_status;
    }
    int Stop() {
        if (m_id > 0) kill(m_id, SIGTERM);
        return Wait();
    }

private:
    pid_t m_id;
    int m_status = -1;
};

class WindowTest : public PlayTest {
protected:
    /// Starts an X server on a free display, and gives the variable that names it.
    std::string StartDisplay() {
        int ends[2];
        if (pipe(ends) != 0) return {};
        m_server.emplace(Words{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x1200x24"});
        close(ends[1]);
        std::string number;
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(ends[0]);
        return number.empty() ? number : "DISPLAY=:" + number;
    }

    /// Where a player finds the two buttons, learnt from a game of its own.
    std::array<engine::Vec2, 2> FindPlayAndCollect() {
        StartAtHome();
        const engine::Vec2 play = drive::FindControl("PlayButton").m_centre;
        Fight();
        return {play, drive::FindControl("CollectButton").m_centre};
    }

    /// The bucket that counts the fights won, as it is on disk.
    std::string SavedProgress() const {
        std::ifstream file(m_settings.m_platform.m_dataDirectory / "preferences.json");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        const size_t start = text.find(fmt::format("\"{}\"", BucketGameplay::BUCKET_KEY));
        return start == text.npos ? "" : text.substr(start, text.find('}', start) - start);
    }

    std::optional<Process> m_server;
};

TEST_F(WindowTest, AFightCanBeClickedThroughInARealWindow) {
    const auto buttons = FindPlayAndCollect();
    Kill();

    // A player who has seen the first start's pop-ups, on the machine's own date.
    const platform::Path data = m_directory.Path() / "window";
    m_settings.m_platform.m_dataDirectory = data;
    m_settings.m_platform.m_clock = platform::Clock(platform::Clock::MachineEpochMillis());
    StartAtHome();
    Quit();
    const std::string savedBefore = SavedProgress();

    const std::string display = StartDisplay();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    Process game({"env", display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", ProgramPath("fraywork"), "--data-dir",
                  data, "--seed", "1"});
    // Collecting is the first thing that saves. The test's own time limit ends a game that never gets there.
    while (game.IsRunning() && SavedProgress() == savedBefore) {
        for (const glm::ivec2 button : buttons) {
            Process({"env", display, "xdotool", "search", "--name", "^Fraywork$", "mousemove", "--window", "%1",
                     std::to_string(button.x), std::to_string(button.y), "click", "1"})
                .Wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    EXPECT_EQ(game.Stop(), 0);

    Start();
    EXPECT_EQ(Vexlin::GetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 0), 1);
    EXPECT_EQ(drive::GetStanding().m_stage, 1);
}

} // namespace
