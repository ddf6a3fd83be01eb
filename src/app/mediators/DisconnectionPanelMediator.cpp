/*
 * Ties three bus events to one handler, so a failed connection, a restored one or a plain request
 * to remove the panel each take it away; the page's reconnect request goes the other way.
 */
#include "app/mediators/DisconnectionPanelMediator.h"

#include "app/events/ConnectionServiceEvent.h"
#include "app/events/DisconnectionPanelEvent.h"

namespace tessaro {

void DisconnectionPanelMediator::onRegister() {
    BasePageMediator::onRegister();
    const auto removePanel = &DisconnectionPanelMediator::handleDestroyPage;
    addContextListener(ConnectionServiceEvent::CONNECTION_HAS_FAILED, removePanel);
    addContextListener(ConnectionServiceEvent::CONNECTION_ESTABLISHED, removePanel);
    addContextListener(DisconnectionPanelEvent::REMOVE_PANEL, removePanel);
    relay(ConnectionServiceEvent::RECONNECT);
}

}  // namespace tessaro
