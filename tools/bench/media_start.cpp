/*
 * Runs one start of the game and times it frame by frame. The settings arrive through a JSON file
 * whose keys the reader and writer here share. `RunStart` then loops: it runs a frame, looks at
 * what is on screen, files the frame's times and sleeps away the rest of the frame. A keep phase
 * draws nothing, records no times and ends when the platform has gone quiet; a measure phase draws
 * offscreen and ends after the set seconds on the start screen.
 */
#include "bench/media_start.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <thread>

#include "app/app.h"
#include "bench/measure.h"
#include "drive/observe.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/video/video_player.h"
#include "platform/window.h"
#include "services/cross_promotion/views/cross_promotion.h"

namespace bench {
namespace {

/// The first start ends once its downloads have settled for this long, after the start screen has stood this long.
constexpr double SETTLED_SECONDS = 1, LEAST_KEEP_SECONDS = 3;
/// A start that takes longer has failed.
constexpr double PATIENCE_SECONDS = 120;
/// The shot waits for the medium to fade in.
constexpr double SHOT_DELAY_SECONDS = 1;

// A string that matches neither name reads as the first pair, `KEEP`, without an error.
NLOHMANN_JSON_SERIALIZE_ENUM(StartSettings::Phase,
                             {{StartSettings::Phase::KEEP, "keep"}, {StartSettings::Phase::MEASURE, "measure"}})

double Round(double value) {
    return std::round(value * 1000) / 1000;
}

// Searches the whole scene on each call. `RunStart` calls it after taking the frame's times, so
// the search does not count in them.
bool ClipPlays() {
    return std::ranges::any_of(engine::World::Get().Root().GetAllInChildren<engine::VideoPlayer>(),
                               &engine::VideoPlayer::IsPlaying);
}

/// A promotion view shows a picture, or a clip's.
bool MediumShows() {
    return std::ranges::any_of(engine::World::Get().Root().GetAllInChildren<VXCrossPromotion::CrossPromotion>(),
                               [](const auto* view) {
                                   // The checks run in this order because the later ones follow
                                   // the pointer. An image without a bitmap, or whose owner is
                                   // inactive, does not count as showing.
                                   const engine::ui::Image* image = view->m_image.Get();
                                   return image && image->m_bitmap && image->Owner().IsActive();
                               });
}

/// Frame times by the clock, and this thread's processor time in them, which other work on the machine disturbs less.
struct Frames {
    void Add(double millis, double cpu) {
        m_millis.push_back(millis);
        m_cpu.push_back(cpu);
    }

    /// As `PREFIX_frames`, `PREFIX_ms_mean`, `PREFIX_ms_max`, `PREFIX_cpu_ms_mean` and `PREFIX_cpu_ms_max`.
    void Report(const std::string& prefix, nlohmann::ordered_json& figures) const {
        // No frames give a mean of 0 rather than 0/0. The maxima below need the same guard, as
        // `max` of an empty range is undefined; a `_frames` of 0 tells such zeros from measured
        // ones.
        const auto mean = [](const std::vector<double>& values) {
            return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
        };
        figures[prefix + "_frames"] = m_millis.size();
        figures[prefix + "_ms_mean"] = Round(mean(m_millis));
        figures[prefix + "_ms_max"] = Round(m_millis.empty() ? 0 : std::ranges::max(m_millis));
        figures[prefix + "_cpu_ms_mean"] = Round(mean(m_cpu));
        figures[prefix + "_cpu_ms_max"] = Round(m_cpu.empty() ? 0 : std::ranges::max(m_cpu));
    }

    std::vector<double> m_millis, m_cpu;
};

} // namespace

// The values fill `StartSettings` by position, so their order here has to follow its fields. A
// missing key throws, because `at` gives no default.
StartSettings ReadStartSettings(const platform::Path& file) {
    const auto text = platform::ReadFile(file);
    if (!text) throw platform::SetupError("--media-start " + file.string() + ": cannot be read");
    const auto json = nlohmann::json::parse(*text);
    return {json.at("phase").get<StartSettings::Phase>(), json.at("data_dir").get<std::string>(),
            json.at("config").get<std::string>(), json.at("seconds").get<double>(), json.at("shot").get<std::string>()};
}

void WriteStartSettings(const StartSettings& settings, const platform::Path& file) {
    const nlohmann::json json = {{"phase", settings.m_phase},
                                 {"data_dir", settings.m_dataDirectory},
                                 {"config", settings.m_configFile},
                                 {"seconds", settings.m_seconds},
                                 {"shot", settings.m_shot}};
    if (!platform::ReplaceFile(file, json.dump())) throw platform::SetupError(file.string() + " cannot be written");
}

nlohmann::ordered_json RunStart(const StartSettings& settings) {
    // Started before the configuration is loaded and the app is built, so both count in `start_s`
    // and `shown_s`.
    const platform::Stopwatch sinceLaunch;
    app::Settings game;
    game.m_platform.m_dataDirectory = settings.m_dataDirectory;
    game.m_platform.m_config = platform::LoadConfig(settings.m_configFile);
    const bool measured = settings.m_phase == StartSettings::Phase::MEASURE;
    app::App app(game);
    // The first start only downloads, and draws nothing.
    std::optional<platform::Window> window;
    // Takes its size from the app's screen, so the app has to exist first.
    if (measured) window.emplace(app.m_world.m_screen.m_size, platform::Window::Kind::OFFSCREEN);
    app.Start();
    // Declared after the window, so that it is destroyed before it.
    std::optional<engine::Renderer> renderer;
    engine::Action draw;
    if (measured) {
        renderer.emplace();
        draw = [&] {
            renderer->Draw(app.m_world.Use<engine::ui::UiSystem>().BuildOverlay());
            // Waits for the drawing, so that uploads count in the frame.
            renderer->Finish();
        };
    }

    // Each stays empty until its event is seen. The first two are set once; `settledSince` is
    // cleared whenever work resumes.
    std::optional<double> startSeconds, shownSeconds, settledSince;
    Frames boot, screen, playing;
    std::set<std::string> popUps;
    // With no shot wanted it counts as already taken.
    bool shot = settings.m_shot.empty();
    const double frameSeconds = 1.0 / app.m_world.m_screen.m_targetFrameRate;
    for (platform::Stopwatch frame;;) {
        // Times the frame with its drawing, but neither the checks below nor the sleep.
        const platform::Stopwatch work;
        const double cpuBefore = Millis();
        app.Frame(frame.Lap(), {}, draw);
        const double millis = work.Seconds() * 1e3, cpu = Millis() - cpuBefore;

        const double now = sinceLaunch.Seconds();
        if (!startSeconds && drive::IsShowing("StartScreen")) startSeconds = now;
        if (!startSeconds && now > PATIENCE_SECONDS) throw platform::SetupError("the start screen never showed");
        const double onStart = startSeconds ? now - *startSeconds : 0;
        if (!measured) {
            // Keeps the moment the quiet began and drops it when the platform is busy again. Quiet
            // from 5.0 s, busy at 5.5 s and quiet again from 6.0 s counts from 6.0, so the phase
            // can end just after 7.0 s.
            settledSince = app.m_platform.IsBusy() ? std::nullopt : settledSince ? settledSince : now;
            if (onStart > LEAST_KEEP_SECONDS && settledSince && now - *settledSince > SETTLED_SECONDS) break;
        } else {
            // Leaves before recording, so the frame that passes the limit is not counted. The
            // frame that first shows the start screen counts under `screen`, because
            // `startSeconds` is already set above.
            if (onStart > settings.m_seconds) break;
            (startSeconds ? screen : boot).Add(millis, cpu);
            // Counted in addition to `boot` or `screen`, so the frame numbers of the three do not
            // add up to a total.
            if (ClipPlays()) playing.Add(millis, cpu);
            // A pop-up that stands for many frames is listed once, and the names come out sorted.
            for (std::string& name : drive::PopUpNames()) popUps.insert(std::move(name));
            if (!shownSeconds && MediumShows()) shownSeconds = now;
            // When the measuring ends within the delay, no shot is written.
            if (!shot && shownSeconds && now > *shownSeconds + SHOT_DELAY_SECONDS) {
                shot = true;
                if (!platform::ReplaceFile(settings.m_shot, engine::EncodePng(renderer->ReadPixels()))) {
                    throw platform::SetupError(settings.m_shot.string() + " cannot be written");
                }
            }
        }
        // Frames start at the target rate when there is time to spare: at 60 a second, 10 ms of
        // work leaves about 6.7 ms of sleep. After a longer frame the duration is negative and the
        // sleep returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - frame.Seconds()));
    }
    app.Quit();

    nlohmann::ordered_json figures = {{"start_s", Round(startSeconds.value_or(0))}};
    // After a keep phase all three are empty and report zeros.
    boot.Report("boot", figures);
    screen.Report("screen", figures);
    playing.Report("playing", figures);
    figures["pop_ups"] = popUps;
    figures["shown_s"] = shownSeconds ? nlohmann::json(Round(*shownSeconds)) : nlohmann::json();
    // Read last, so that the peak covers the whole start and the quitting, along with the encoding
    // of a shot if one was taken.
    figures["peak_rss_mb"] = std::round(PeakMegabytes());
    return figures;
}

} // namespace bench
