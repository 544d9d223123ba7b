#pragma once

/// How long a level may be. It needs nothing else, so that the campaign bake keeps to the same figure as the game.
struct LevelSize {
    /// The most stages that a level builds, whatever its document lists. All of a level's chunks stand at once: a
    /// level of this many starts within half a second and peaks near 80 MB, against 63 MB for a shipped one.
    static constexpr int MAX_STAGES = 100;
};
