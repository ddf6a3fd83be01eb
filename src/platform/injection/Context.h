#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/injection/CommandMap.h"
#include "platform/injection/Injector.h"
#include "platform/injection/MediatorMap.h"

namespace platform {

class Sprite;

/// Holds an application together: its bus, its injector, and its maps of commands and mediators.
///
/// The injector starts with bindings for `EventDispatcher` (the bus), `Injector`, `CommandMap`, `MediatorMap`, `Sprite`
/// (the context view), `Stage`, and the stage's `Scheduler`, `Random`, `SoundPlayer` and `LinkOpener`. The stage's
/// `ACTIVATE`, `DEACTIVATE` and `BACK_KEY` are sent on to the bus.
class Context : public Owner {
public:
    static constexpr EventType<Event> STARTUP_COMPLETE{"startupComplete"};

    /// The view and the current stage outlive the context. Whoever makes a context then calls `startup`.
    explicit Context(Sprite& contextView);

    /// Sends `STARTUP_COMPLETE` on the bus. A subclass makes its mappings first.
    virtual void startup();

    [[nodiscard]] EventDispatcher& eventBus() { return _bus; }
    [[nodiscard]] Injector& injector() { return _injector; }
    [[nodiscard]] CommandMap& commandMap() { return _commandMap; }
    [[nodiscard]] MediatorMap& mediatorMap() { return _mediatorMap; }

private:
    EventDispatcher _bus;
    Injector _injector;
    CommandMap _commandMap;
    MediatorMap _mediatorMap;
};

}  // namespace platform
