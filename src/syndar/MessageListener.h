#pragma once

#include "platform/events/MethodKey.h"
#include "platform/events/Owner.h"
#include "syndar/hrx/Message.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace syndar {

/// A function that takes a `const Message&`, or nothing, and ends with its owner.
///
/// A member function is identified by its owner and itself. Any other function is identified by its owner alone, so an
/// owner has at most one of those for each message name.
class ListenerFunction {
public:
    template <std::derived_from<platform::Owner> O, class Function>
    ListenerFunction(O* owner, Function function) : _owner(*owner), _ownerAddress(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _key = platform::MethodKey(function);
            _function = adapt(std::bind_front(function, owner));
        } else {
            _function = adapt(std::move(function));
        }
    }

    /// Does nothing once the owner has ended.
    void operator()(const Message& message) const { _owner.call(_function, message); }
    [[nodiscard]] bool isAlive() const { return _owner.isAlive(); }

    bool operator==(const ListenerFunction& other) const {
        return isAlive() && other.isAlive() && _ownerAddress == other._ownerAddress && _key == other._key;
    }

private:
    template <class Function>
    static auto adapt(Function function) {
        if constexpr (std::is_invocable_v<const Function&, const Message&>) {
            return function;
        } else {
            return [function = std::move(function)](const Message&) { function(); };
        }
    }

    platform::OwnerRef _owner;
    const platform::Owner* _ownerAddress;
    platform::MethodKey _key;
    std::function<void(const Message&)> _function;
};

/// One registration in the `MessageManager`.
class MessageListener {
public:
    /// None stands for every message of the name, whichever room it was sent to.
    using RoomIDs = std::optional<std::vector<std::string>>;

    MessageListener(ListenerFunction listener, RoomIDs forRoomIDs)
        : _forRoomIDs(std::move(forRoomIDs)), _listener(std::move(listener)) {}

    [[nodiscard]] const ListenerFunction& getListenerFunction() const { return _listener; }
    [[nodiscard]] const RoomIDs& getForRoomIDs() const { return _forRoomIDs; }

private:
    RoomIDs _forRoomIDs;
    ListenerFunction _listener;
};

}  // namespace syndar
