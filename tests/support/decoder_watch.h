#pragma once

#include "support/thread_gate.h"

/// Sees each picture and sound frame that the video decoder decodes, at a gate that can hold the decoding threads. It
/// must outlive every decoder that runs while it is there.
class DecoderWatch : public ThreadGate {
public:
    DecoderWatch();
    ~DecoderWatch();
    DecoderWatch(const DecoderWatch&) = delete;
    DecoderWatch& operator=(const DecoderWatch&) = delete;

    bool DecodedOnTheMainThread() const { return PassedHere() > 0; }
    int Decodes() const { return PassedHere() + PassedByWorkers(); }
};
