#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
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
/// but a listener whose owner has died is never called. A change swaps in a new list, so that a subscription made
/// away from the main thread cannot lose another.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens until `owner` is gone or unsubscribes.
    void Subscribe(const Tracked& owner, Handler handler) {
        const Listener added{&owner, owner.Life(), std::move(handler)};
        Change([&](Listeners& listeners) { listeners.push_back(added); });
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
        Change([&](Listeners& listeners) {
            const auto found = std::find_if(listeners.rbegin(), listeners.rend(),
                                            [&](const Listener& listener) { return listener.m_owner == &owner; });
            if (found != listeners.rend()) listeners.erase(std::next(found).base());
        });
    }

    void Raise(Args... args) const {
        const auto snapshot = m_listeners.load();
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.Alive()) listener.m_handler(args...);
        }
    }

private:
    struct Listener {
        const Tracked* m_owner;
        std::weak_ptr<void> m_life;
        Handler m_handler;

        bool Alive() const { return !m_life.expired(); }
    };

    using Listeners = std::vector<Listener>;
    using Snapshot = std::shared_ptr<const Listeners>;

    /// Applies `edit` to a copy of the live listeners and swaps the copy in, again if another change came first.
    template <class Edit>
    void Change(const Edit& edit) {
        Snapshot current = m_listeners.load();
        Snapshot changed;
        do {
            auto live = std::make_shared<Listeners>();
            if (current) std::ranges::copy_if(*current, std::back_inserter(*live), &Listener::Alive);
            edit(*live);
            changed = std::move(live);
        } while (!m_listeners.compare_exchange_weak(current, changed));
    }

    std::atomic<Snapshot> m_listeners;
};

} // namespace engine
