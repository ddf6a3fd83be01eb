/*
 * Keeps one list of listeners sorted by falling priority and delivers each event from a snapshot
 * of the matching ones. Additions go through `add`, which keeps the order, and removals through
 * `removeIf`, which also disarms listeners that a running delivery still holds. Listeners share
 * ownership with those snapshots, so the list may change freely while an event is under way.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace platform {

struct EventDispatcher::Listener {
    std::string_view type;
    OwnerRef owner;
    MethodKey key;
    int priority;
    std::function<void(const Event&)> function;

    [[nodiscard]] bool isFor(std::string_view otherType, const Owner& otherOwner) const {
        // An ended owner matches nobody, even if a new owner has the same address.
        return type == otherType && owner.is(otherOwner);
    }
};

void EventDispatcher::removeEventListeners(const Owner* owner) {
    removeIf([owner](const Listener& listener) { return listener.owner.is(*owner); });
}

void EventDispatcher::removeAllEventListeners() {
    removeIf([](const Listener&) { return true; });
}

bool EventDispatcher::deliver(const Event& event) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : _listeners) {
        if (listener->type == event.type()) {
            snapshot.push_back(listener);
        }
    }
    if (snapshot.empty()) {
        return true;
    }

    // A dispatcher that is not shared cannot be kept alive, so no member is touched from here on.
    const auto alive = keepAlive();
    // The flag belongs to the event, which may be passed on in the middle of another delivery. It
    // starts cleared here, and the outer value is put back at the end.
    const bool wasStopped = std::exchange(event._isStopped, false);
    for (const auto& listener : snapshot) {
        listener->owner.call(listener->function, event);
        if (event._isStopped) {
            break;
        }
    }
    return !std::exchange(event._isStopped, wasStopped);
}

void EventDispatcher::add(std::string_view type, const Owner& owner, MethodKey key, int priority,
                          std::function<void(const Event&)> function) {
    // Ended owners do not unregister themselves; their entries stay until an addition sweeps them
    // out.
    removeIf([](const Listener& listener) { return !listener.owner.isAlive(); });

    const auto isSame = [&](const auto& listener) { return listener->key == key && listener->isFor(type, owner); };
    // Plain functions carry the default key and so are never taken for duplicates. A repeated
    // method keeps its first priority.
    if (key != MethodKey{} && std::ranges::any_of(_listeners, isSame)) {
        return;
    }
    // Stops at the first lower priority, so equals stay in order of registration: with 5, 0, 0
    // listed, a 3 goes after the 5 and another 0 goes last.
    const auto place = std::ranges::find_if(_listeners, [=](const auto& other) { return other->priority < priority; });
    _listeners.insert(place,
                      std::make_shared<Listener>(Listener{type, OwnerRef(owner), key, priority, std::move(function)}));
}

void EventDispatcher::remove(std::string_view type, const Owner& owner, MethodKey key) {
    removeIf([&](const Listener& listener) { return listener.key == key && listener.isFor(type, owner); });
}

void EventDispatcher::remove(std::string_view type, const Owner& owner) {
    removeIf([&](const Listener& listener) { return listener.isFor(type, owner); });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches) {
    // What a function captured is released only once the list is whole again, since that may run any destructor.
    std::vector<std::shared_ptr<Listener>> removed;
    for (auto& listener : _listeners) {
        if (matches(*listener)) {
            // A snapshot may still hold this listener; without an owner, its call does nothing.
            listener->owner = {};
            removed.push_back(std::move(listener));
        }
    }
    std::erase(_listeners, nullptr);
}

bool EventDispatcher::isHeard(std::string_view type) const {
    return std::ranges::any_of(
        _listeners, [type](const auto& listener) { return listener->type == type && listener->owner.isAlive(); });
}

}  // namespace platform
