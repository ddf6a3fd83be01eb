#pragma once

#include "platform/events/Event.h"
#include "platform/events/MethodKey.h"
#include "platform/events/Owner.h"
#include "platform/events/Subscription.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// Delivers events synchronously: higher priority first, then in order of registration.
///
/// A listener takes the event by const reference, or nothing. It may add and remove listeners, dispatch again, and
/// destroy its owner or the dispatcher. One added during a delivery does not hear that event, nor does one removed
/// before its turn.
class EventDispatcher : public Owner {
public:
    /// Adds a member function of `owner`. Adding it again changes nothing.
    template <class E, std::derived_from<Owner> O, class Method>
        requires std::is_member_function_pointer_v<Method>
    void addEventListener(EventType<E> type, O* owner, Method method, int priority = 0) {
        add(type.text(), *owner, MethodKey(method), priority, [owner, method](const Event& event) {
            if constexpr (std::is_invocable_v<Method, O*>) {
                (owner->*method)();
            } else if (const E* typed = event.as<E>()) {
                (owner->*method)(*typed);
            }
        });
    }

    /// Adds a function that ends with `owner`. Functions have no identity, so each call adds a listener.
    template <class E, class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void addEventListener(EventType<E> type, const Owner* owner, Function function, int priority = 0) {
        add(type.text(), *owner, {}, priority, [function = std::move(function)](const Event& event) mutable {
            if constexpr (std::is_invocable_v<Function&>) {
                function();
            } else if (const E* typed = event.as<E>()) {
                function(*typed);
            }
        });
    }

    /// Adds a function that ends with the result.
    template <class E, class Function>
    [[nodiscard]] Subscription subscribe(EventType<E> type, Function function, int priority = 0) {
        Subscription subscription;
        addEventListener(type, &subscription.owner(), std::move(function), priority);
        return subscription;
    }

    template <class E, class Method>
    void removeEventListener(EventType<E> type, const Owner* owner, Method method) {
        remove(type.text(), *owner, MethodKey(method));
    }

    /// Removes all of `owner`'s listeners for one type.
    template <class E>
    void removeEventListeners(EventType<E> type, const Owner* owner) {
        remove(type.text(), *owner);
    }

    void removeEventListeners(const Owner* owner);
    void removeAllEventListeners();

    template <class E>
    [[nodiscard]] bool hasEventListener(EventType<E> type) const {
        return isHeard(type.text());
    }

    /// A listener may pass the event on to another dispatcher; stopping it there does not stop it here.
    void dispatchEvent(const Event& event) { deliver(event); }

protected:
    /// Dispatches, and answers false if a listener has stopped the event.
    bool deliver(const Event& event);

private:
    struct Listener;

    void add(std::string_view type, const Owner& owner, MethodKey key, int priority,
             std::function<void(const Event&)> function);
    void remove(std::string_view type, const Owner& owner, MethodKey key);
    void remove(std::string_view type, const Owner& owner);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    [[nodiscard]] bool isHeard(std::string_view type) const;

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace platform
