/*
 * Adds a new panel to the root sprite, with sizes from the metrics and its text and behaviour from
 * the event.
 */
#include "app/commands/DisconnectionPanelCommand.h"

#include "app/views/DisconnectionPanel.h"

namespace tessaro {

void DisconnectionPanelCommand::execute(const DisconnectionPanelEvent& event) {
    _root.addNew<DisconnectionPanel>(
        _metrics.scaleFactor(), _metrics.stageFullScreenWidth(), _metrics.stageFullScreenHeight(), _metrics.is3Gs(),
        _uiFactory, event.showDismissButton, event.message, event.reconnectOnDismiss, event.disableBackground);
}

}  // namespace tessaro
