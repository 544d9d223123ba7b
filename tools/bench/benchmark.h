#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bench/arena.h"

namespace bench {

/// Runs `runs` fights, each on the next seed, and gives their figures. Frames are timed by this thread's processor
/// time, which other work on the machine disturbs least; with `render` they are drawn, and timed by the clock.
nlohmann::ordered_json RunBenchmark(FightSettings settings, int runs, bool render);

} // namespace bench
