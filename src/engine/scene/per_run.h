#pragma once

#include <functional>

namespace engine {

/// Registers a step that runs whenever a `World` ends.
void AtEndOfEveryRun(std::function<void()> reset);

/// A static that returns to its initial value when the `World` ends, so that one process can start the game
/// many times. Static `Event`s and `Ref`s need none: they empty themselves.
template <class T>
class PerRun {
public:
    PerRun() {
        AtEndOfEveryRun([this] { m_value = T{}; });
    }
    explicit PerRun(const T& initial) : m_value(initial) {
        AtEndOfEveryRun([this, initial] { m_value = initial; });
    }
    PerRun(const PerRun&) = delete;

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value{};
};

} // namespace engine
