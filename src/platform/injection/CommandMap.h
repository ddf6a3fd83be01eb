#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/injection/Command.h"
#include "platform/injection/Injector.h"

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <typeindex>
#include <utility>

namespace platform {

/// Runs commands for the events on the bus. Each mapping is a bus listener of priority 0, so commands run in the order
/// of mapping, and a listener of higher priority can keep an event from them.
class CommandMap {
public:
    enum class Runs { Always, Once };

    CommandMap(EventDispatcher& bus, Injector& injector) : _bus(bus), _injector(injector) {}

    /// Mapping a pair that is already mapped changes nothing. A one-shot mapping is gone as its command starts.
    template <std::derived_from<CommandBase> C, class E>
    void mapEvent(EventType<E> type, Runs runs = Runs::Always) {
        if (hasEventCommand<C>(type)) {
            return;
        }
        _mappings[keyOf<C>(type)] = _bus.subscribe(type, [this, type, runs](const E& event) {
            if (runs == Runs::Once) {
                unmapEvent<C>(type);
            }
            const auto command = _injector.create<C>();
            command->_commandMap = this;
            command->execute(event);
        });
    }

    /// Unmapping a pair that is not mapped changes nothing.
    template <class C, class E>
    void unmapEvent(EventType<E> type) {
        _mappings.erase(keyOf<C>(type));
    }

    template <class C, class E>
    [[nodiscard]] bool hasEventCommand(EventType<E> type) const {
        return _mappings.contains(keyOf<C>(type));
    }

private:
    friend class CommandBase;

    using Key = std::pair<std::string_view, std::type_index>;

    template <class C, class E>
    static Key keyOf(EventType<E> type) {
        return {type.text(), typeid(C)};
    }

    EventDispatcher& _bus;
    Injector& _injector;
    std::map<Key, Subscription> _mappings;
    std::set<std::shared_ptr<CommandBase>> _detained;
};

}  // namespace platform
