#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// Base of anything that a `Ref` can point at or that can own an event listener.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this is gone.
    std::weak_ptr<void> Life() const { return m_life; }

protected:
    /// Makes every handle read as empty from now on, before the memory is released.
    void Expire() { m_life.reset(); }

private:
    std::shared_ptr<void> m_life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that reads as empty once its target is gone. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_life(target ? target->Life() : std::weak_ptr<void>()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    explicit operator bool() const { return !m_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (m_life.expired()) ThrowEmptyRef();
        return *m_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace engine
