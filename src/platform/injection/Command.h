#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

class CommandMap;

/// What every command can do while it runs or waits. None of it is available in a constructor.
class CommandBase : public Owner {
protected:
    [[nodiscard]] EventDispatcher& eventBus() const;
    [[nodiscard]] CommandMap& commandMap() const { return *_commandMap; }

    /// Sends an event on the bus.
    void dispatch(const Event& event) const;

    /// Keeps the command, and so its listeners and timers, alive after `execute` returns.
    void detain();

    /// Ends the command's listeners and timers and lets it go, once whichever of its functions is running returns.
    void release();

private:
    friend class CommandMap;

    CommandMap* _commandMap = nullptr;
};

/// One step of a flow. A fresh command is built by the injector for each event that it is mapped to. One that serves
/// several event classes is a `Command<Event>`, and tells them apart with `Event::as`.
template <class EventClass = Event>
class Command : public CommandBase {
public:
    virtual void execute(const EventClass& event) = 0;
};

}  // namespace platform
