#pragma once

#include <concepts>
#include <string_view>

namespace platform {

/// The name of a kind of event, tied to the class that carries it so that the compiler checks every listener:
/// `static constexpr EventType<LoginEvent> LOGOUT{"logout"};`
template <class EventClass>
class EventType {
public:
    consteval explicit EventType(const char* text) : _text(text) {}

    [[nodiscard]] constexpr std::string_view text() const { return _text; }

    friend constexpr bool operator==(EventType, EventType) = default;
    friend constexpr bool operator==(EventType type, std::string_view text) { return type._text == text; }

private:
    std::string_view _text;
};

/// A notice delivered by an `EventDispatcher`. Subclasses add a payload, and are plain copyable values.
class Event {
public:
    /// An event without a payload.
    explicit Event(EventType<Event> type) : _type(type.text()) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] std::string_view type() const { return _type; }

    /// This event as a subclass, or null.
    template <std::derived_from<Event> EventClass>
    [[nodiscard]] const EventClass* as() const {
        return dynamic_cast<const EventClass*>(this);
    }

    /// Keeps the event from the remaining listeners of the dispatcher that is delivering it.
    void stopImmediatePropagation() const { _isStopped = true; }

protected:
    template <class EventClass>
    explicit Event(EventType<EventClass> type) : _type(type.text()) {}

private:
    friend class EventDispatcher;

    std::string_view _type;
    mutable bool _isStopped = false;
};

}  // namespace platform
