#pragma once

#include <cstddef>

/// Watches SDL's large blocks while it lives: those of BIG bytes or more, which among SDL's users only a decoder's
/// pictures take. It counts the blocks taken on the thread that made it and on others, and the most bytes that they
/// hold at once. While held, a thread other than its maker that asks for one waits, as in a long decode, until let go.
class SdlBlocks {
public:
    static constexpr size_t BIG = size_t{1} << 20;

    SdlBlocks();
    ~SdlBlocks();
    SdlBlocks(const SdlBlocks&) = delete;
    SdlBlocks& operator=(const SdlBlocks&) = delete;

    /// From now on a worker that asks for a large block waits.
    void Hold();
    /// Lets every waiting worker go, and no more wait.
    void LetGo();
    /// Until a worker waits; false if none did within `seconds`.
    bool WaitForAWorker(double seconds = 20);

    int TakenHere() const;
    int TakenByWorkers() const;
    /// The most bytes that large blocks held at once since the last `Reset`.
    size_t MostHeld() const;
    /// Starts the counts again.
    void Reset();
};
