#pragma once

#include <cstdint>
#include <iterator>

namespace platform {

/// A seeded generator whose draws are the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    void Seed(uint64_t seed) { m_state = seed; }

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint32_t Next();

    uint64_t m_state;
};

} // namespace platform
