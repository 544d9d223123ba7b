/*
 * Plays a series of fights in fresh arenas and condenses them into one report. Each fight spawns
 * its armies, settles, runs one warm-up frame, and then times its frames until the round ends or
 * patience runs out. All fights add to the same figures: frame times are pooled, so long fights
 * weigh more in the mean, while spawning and drawing keep their maximum.
 */
#include "bench/benchmark.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "bench/measure.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "platform/window.h"

namespace bench {
namespace {

/// For the armies to stand and the camera to find them.
constexpr double SETTLE_SECONDS = 0.5;

double Percentile(std::vector<double> values, double share) {
    // Picks the nearest rank in a copy: of four values, a share of 0.5 gives index lround(1.5) =
    // 2, the third smallest. The list may not be empty.
    const auto at = values.begin() + std::lround(share * (values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

/// Adds up the time that physics takes. As the last system, it hears when all the others are done.
struct PhysicsTimer : engine::System {
    /// Components are stepped before any system is.
    struct Starter : engine::Component {
        void OnPhysicsStep() override {
            auto& started = engine::World::Get().Use<PhysicsTimer>().m_started;
            // If steps repeat before OnPhysicsDone, the first one's start stands.
            if (!started) started = Millis();
        }
    };

    PhysicsTimer() { engine::CreateObject("PhysicsTimer").Add<Starter>(); }
    void OnPhysicsDone(float /*ahead*/) override {
        // exchange clears the start, so a call with no step before it adds nothing.
        if (const auto started = std::exchange(m_started, {})) m_millis += Millis() - *started;
    }

    std::optional<double> m_started;
    double m_millis = 0;
};

struct Figures {
    int m_unfinished = 0;
    std::vector<double> m_fightSeconds;
    std::vector<double> m_frameMillis;
    double m_physicsMillis = 0;
    double m_spawnMillis = 0;
    engine::RenderStats m_most;
};

void RunFight(const FightSettings& settings, bool render, Figures& figures) {
    Arena arena(settings);
    engine::World& world = engine::World::Get();
    std::optional<platform::Window> window;
    // Declared after the window, so it is destroyed first.
    std::optional<engine::Renderer> renderer;
    engine::Action draw;
    if (render) {
        window.emplace(world.m_screen.m_size, platform::Window::Kind::OFFSCREEN);
        renderer.emplace();
        draw = [&] {
            renderer->Draw(world.Use<engine::ui::UiSystem>().BuildOverlay());
            renderer->Finish();
            // The two maxima are taken apart and can come from different frames.
            figures.m_most = {std::max(figures.m_most.m_drawCalls, renderer->Stats().m_drawCalls),
                              std::max(figures.m_most.m_triangles, renderer->Stats().m_triangles)};
        };
    }

    const double beforeSpawn = Millis();
    arena.SpawnArmies();
    arena.Step();
    // Covers the spawning and the first frame after it.
    figures.m_spawnMillis = std::max(figures.m_spawnMillis, Millis() - beforeSpawn);
    arena.Wait(SETTLE_SECONDS);
    // The first frame drawn compiles the shaders.
    arena.Step(draw);

    const auto& physics = world.Use<PhysicsTimer>();
    // Drawing can wait on work outside this thread, which its processor time would not show.
    // Physics keeps the thread clock in both cases.
    const clockid_t clock = render ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID;
    for (arena.StartBattle(); arena.IsFighting();) {
        const double before = Millis(clock);
        arena.Step(draw);
        figures.m_frameMillis.push_back(Millis(clock) - before);
    }
    figures.m_physicsMillis += physics.m_millis;
    figures.m_fightSeconds.push_back(arena.Seconds());
    // Tests whether there is a result, not which: a lost fight holds false and still counts as
    // finished.
    figures.m_unfinished += !arena.Won();
}

} // namespace

nlohmann::ordered_json RunBenchmark(FightSettings settings, int runs, bool render) {
    Figures figures;
    // settings is a copy, so the caller's seed stays; seed 5 and three runs play 5, 6 and 7.
    for (int run = 0; run < runs; ++run, ++settings.m_seed) RunFight(settings, render, figures);

    const auto& frames = figures.m_frameMillis;
    nlohmann::ordered_json report{{"runs", runs}, {"unfinished", figures.m_unfinished}};
    const auto add = [&](const char* name, double value) { report[name] = std::round(value * 1000) / 1000; };
    add("fight_s_median", Percentile(figures.m_fightSeconds, 0.5));
    add("fight_s_max", Percentile(figures.m_fightSeconds, 1));
    add("frame_ms_mean", std::reduce(frames.begin(), frames.end()) / frames.size());
    add("frame_ms_p99", Percentile(frames, 0.99));
    add("physics_ms_mean", figures.m_physicsMillis / frames.size());
    add("spawn_ms_max", figures.m_spawnMillis);
    add("peak_rss_mb", PeakMegabytes());
    if (render) {
        report["draw_calls_max"] = figures.m_most.m_drawCalls;
        report["triangles_max"] = figures.m_most.m_triangles;
    }
    return report;
}

} // namespace bench
