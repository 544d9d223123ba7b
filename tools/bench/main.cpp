#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/benchmark.h"

int main(int argc, char** argv) {
    constexpr int MAX_SOLDIERS = 150, MAX_SPECIAL_UNITS = 20, MAX_RUNS = 10000, MIN_FPS = 10, MAX_FPS = 240;

    app::CommandLine commandLine("fraywork-bench",
                                 "Runs real fights with no screens and prints their figures as one JSON object.");
    bench::FightSettings fight;
    int runs = 1;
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

    return commandLine.Run(argc, argv, [&] {
        fight.m_seed = seed.value_or(fight.m_seed);
        std::cout << bench::RunBenchmark(fight, runs, render).dump() << '\n';
        return 0;
    });
}
