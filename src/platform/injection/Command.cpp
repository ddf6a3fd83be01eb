/*
 * Gives commands their bus and lets them outlive `execute` through the map's set of detained
 * commands.
 */
#include "platform/injection/Command.h"

#include "platform/injection/CommandMap.h"

namespace platform {

EventDispatcher& CommandBase::eventBus() const {
    return _commandMap->_bus;
}

void CommandBase::dispatch(const Event& event) const {
    eventBus().dispatchEvent(event);
}

void CommandBase::detain() {
    _commandMap->_detained.insert(sharedFrom(this));
}

void CommandBase::release() {
    cancelCallbacks();
    // Does nothing for a command that was never detained.
    _commandMap->_detained.erase(sharedFrom(this));
}

}  // namespace platform
