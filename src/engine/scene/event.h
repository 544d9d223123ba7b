#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

using Action = std::function<void()>;

/// Empties a stored callback and then calls it, so that it runs once and may replace itself.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& stored, Args&&... args) {
    if (const auto callback = std::exchange(stored, nullptr)) callback(std::forward<Args>(args)...);
}

/// Wraps a callback, a member function of `owner` or any callable, so that it does nothing once `owner` is gone.
template <class Owner, class Callback>
auto WhileAlive(Owner& owner, Callback callback) {
    return [owner = Ref<Owner>(owner), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            (owner.Get()->*callback)(std::forward<Args>(args)...);
        } else {
            callback(std::forward<Args>(args)...);
        }
    };
}

/// Keeps a listener subscribed for as long as it is held.
using Subscription = std::unique_ptr<Tracked>;

/// Calls its listeners in the order that they subscribed. Changes made during a raise count from the next one,
/// but a listener whose owner has died is never called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens until `owner` is gone or unsubscribes.
    void Subscribe(const Tracked& owner, Handler handler) {
        auto listeners = LiveListeners();
        listeners->push_back({&owner, owner.Life(), std::move(handler)});
        m_listeners = std::move(listeners);
    }

    template <class Owner, class Class, class Result, class... Params>
    void Subscribe(Owner& owner, Result (Class::*method)(Params...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// For a listener that is not `Tracked`.
    [[nodiscard]] Subscription Listen(Handler handler) {
        auto subscription = std::make_unique<Tracked>();
        Subscribe(*subscription, std::move(handler));
        return subscription;
    }

    /// Removes the listener that `owner` subscribed last.
    void Unsubscribe(const Tracked& owner) {
        auto listeners = LiveListeners();
        const auto found = std::find_if(listeners->rbegin(), listeners->rend(),
                                        [&](const Listener& listener) { return listener.m_owner == &owner; });
        if (found != listeners->rend()) listeners->erase(std::next(found).base());
        m_listeners = std::move(listeners);
    }

    void Raise(Args... args) const {
        const auto snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (!listener.m_life.expired()) listener.m_handler(args...);
        }
    }

private:
    struct Listener {
        const Tracked* m_owner;
        std::weak_ptr<void> m_life;
        Handler m_handler;
    };

    std::shared_ptr<std::vector<Listener>> LiveListeners() const {
        auto live = std::make_shared<std::vector<Listener>>();
        if (m_listeners) {
            for (const Listener& listener : *m_listeners) {
                if (!listener.m_life.expired()) live->push_back(listener);
            }
        }
        return live;
    }

    std::shared_ptr<const std::vector<Listener>> m_listeners;
};

} // namespace engine
