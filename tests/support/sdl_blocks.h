#pragma once

#include <cstddef>

#include "support/thread_gate.h"

/// Watches SDL's large blocks while it lives: those of BIG bytes or more, which among SDL's users only a decoder's
/// pictures take. Its gate counts the blocks taken on the thread that made it and on workers; it keeps the most bytes
/// that they hold at once.
class SdlBlocks {
public:
    static constexpr size_t BIG = size_t{1} << 20;

    SdlBlocks();
    ~SdlBlocks();
    SdlBlocks(const SdlBlocks&) = delete;
    SdlBlocks& operator=(const SdlBlocks&) = delete;

    /// Where the large blocks are counted, and where a worker that asks for one waits while held.
    static ThreadGate& Gate();
    /// The most bytes that large blocks held at once since the last `Reset`.
    size_t MostHeld() const;
    /// Starts the counts again.
    void Reset();
};
