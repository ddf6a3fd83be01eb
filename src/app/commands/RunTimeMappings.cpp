/*
 * Switches the injector's game service between online and local, and turns the commands for link
 * loss and for pausing or resuming the app on and off.
 */
#include "app/commands/RunTimeMappings.h"

#include "app/commands/DisconnectFromServerCommand.h"
#include "app/commands/ServerConnectionCommand.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/services/IServerConnectionService.h"
#include "platform/display/Stage.h"

namespace tessaro {

using platform::Stage;

void RunTimeMappings::bindOnlineService() {
    // Ends the memory of local play. Left true, it would make a later online drop look like one
    // that happened during a local game.
    _services.setConnectionStateAtUnmapping(false);
    // Undoes the unmapping made when a local game was bound.
    mapLinkLoss();
    _injector.mapValue<IServerConnectionService>(_services.syndarConnectionService());
}

void RunTimeMappings::bindPassAndPlayService() {
    _injector.mapValue<IServerConnectionService>(_services.passAndPlayConnectionService());
}

bool RunTimeMappings::isPassAndPlayServiceBound() const {
    // Compares addresses, so it asks for the very same object, not an equal one.
    return &_injector.get<IServerConnectionService>() == &_services.passAndPlayConnectionService();
}

void RunTimeMappings::mapLinkLoss() {
    _commandMap.mapEvent<ServerConnectionCommand>(ConnectionServiceEvent::SERVER_KILL_CONNECT);
}

void RunTimeMappings::unmapLinkLoss() {
    _commandMap.unmapEvent<ServerConnectionCommand>(ConnectionServiceEvent::SERVER_KILL_CONNECT);
}

void RunTimeMappings::mapResumeHandling() {
    _commandMap.mapEvent<ServerConnectionCommand>(Stage::ACTIVATE);
    _commandMap.mapEvent<DisconnectFromServerCommand>(Stage::DEACTIVATE);
}

void RunTimeMappings::unmapResumeHandling() {
    _commandMap.unmapEvent<ServerConnectionCommand>(Stage::ACTIVATE);
    _commandMap.unmapEvent<DisconnectFromServerCommand>(Stage::DEACTIVATE);
}

}  // namespace tessaro
