/*
 * Parses the command line and runs one of three modes, each printing its result to standard
 * output. By default it plays fights and prints one JSON line. With --media it runs the promotion
 * media benchmark, which starts this same program again with --media-start for each start that it
 * needs. Options of a mode that is not chosen have no effect.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/benchmark.h"
#include "bench/media_benchmark.h"
#include "bench/media_start.h"

int main(int argc, char** argv) {
    constexpr int MAX_SOLDIERS = 150, MAX_SPECIAL_UNITS = 20, MAX_RUNS = 10000, MIN_FPS = 10, MAX_FPS = 240;
    constexpr int MAX_CLIP_SECONDS = 30, MAX_SECONDS = 120;

    app::CommandLine commandLine("fraywork-bench",
                                 "Runs real fights with no screens and prints their figures as one JSON object.\n"
                                 "With --media, measures the start with kept promotion pictures and clips instead.");
    // The option defaults are this struct's initial values: 5 soldiers a side at 60 frames a
    // second.
    bench::FightSettings fight;
    int runs = 1;
    // Empty when the option is not given, and FightSettings supplies the seed.
    std::optional<uint64_t> seed;
    bool render = false;
    commandLine.Option("--army", fight.m_army, 1, MAX_SOLDIERS, "The player's soldiers");
    commandLine.Option("--enemies", fight.m_enemies, 1, MAX_SOLDIERS, "The enemy's soldiers");
    commandLine.Option("--archers", fight.m_archers, 0, MAX_SPECIAL_UNITS, "Archers for each side");
    commandLine.Option("--cavalry", fight.m_cavalry, 0, MAX_SPECIAL_UNITS, "Cavalry for each side");
    commandLine.Option("--runs", runs, 1, MAX_RUNS, "How many fights");
    commandLine.Option("--seed", seed, "The first fight's seed (default 1); each fight takes the next");
    commandLine.Option("--fps", fight.m_fps, MIN_FPS, MAX_FPS, "Frames a second");
    commandLine.Flag("--low-end", fight.m_lowEnd, "Plays as a device with little memory does");
    commandLine.Flag("--render", render, "Draws every frame, and counts that in its time");

    bool media = false;
    bench::MediaSettings mediaSettings;
    std::string shots, start;
    commandLine.Flag("--media", media, "Measures starts that show kept promotion media, and prints a table");
    commandLine.Option("--cases", mediaSettings.m_cases, "A,B",
                       "With --media: only these cases, as picture-640x360,ambient-vp9-4096x2304,boot-hevc-4096x2304, "
                       "and their baselines");
    commandLine.Option("--clip-seconds", mediaSettings.m_clipSeconds, 1, MAX_CLIP_SECONDS,
                       "With --media: each clip's length (default 4)");
    commandLine.Option("--seconds", mediaSettings.m_seconds, 1, MAX_SECONDS,
                       "With --media: how long the start screen is measured (default 10)");
    commandLine.Option("--shots", shots, "DIR", "With --media: a shot of each case's medium showing, as DIR/CASE.png");
    commandLine.Flag("--json", mediaSettings.m_json, "With --media: one JSON object in place of the table");
    commandLine.Option("--media-start", start, "FILE", "One start of a --media case, which --media runs itself");

    // Run is what receives the arguments, so the options hold their values only in here, and the
    // choice between modes has to be made here.
    return commandLine.Run(argc, argv, [&] {
        // Tested first, as the child process of a --media run comes in this way. Its parent parses
        // all of standard output as JSON, so nothing else may be printed there.
        if (!start.empty()) {
            std::cout << bench::RunStart(bench::ReadStartSettings(start)).dump() << '\n';
            return 0;
        }
        if (media) {
            // An empty path means no shots.
            mediaSettings.m_shots = shots;
            bench::RunMediaBenchmark(mediaSettings, std::cout);
            return 0;
        }
        fight.m_seed = seed.value_or(fight.m_seed);
        std::cout << bench::RunBenchmark(fight, runs, render).dump() << '\n';
        return 0;
    });
}
