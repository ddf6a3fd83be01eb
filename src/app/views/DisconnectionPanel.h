#pragma once

#include "app/events/DisconnectionPanelEvent.h"
#include "app/views/BasePanel.h"

namespace tessaro {

/// A message about the connection, with a Reconnect button, an Okay button, or a turning wheel in place of a button.
///
/// Reconnect sends `ConnectionServiceEvent::RECONNECT` on the panel, which then stays on the stage, hidden, until its
/// mediator hears the outcome.
class DisconnectionPanel final : public BasePanel {
public:
    /// The last four arguments are the payload of a `DisconnectionPanelEvent`.
    DisconnectionPanel(double scaleFactor, int stageWidth, int stageHeight, bool is3GS,
                       const IUITextureFactory& uiFactory, bool showDismissButton = true,
                       std::string_view message = DisconnectionPanelEvent::DEFAULT_MESSAGE,
                       bool reconnectOnDismiss = true, int disableBackground = DisconnectionPanelEvent::PANEL_DECIDES);

private:
    void addWheelUnder(platform::TextField& message);
    void reconnect();
};

}  // namespace tessaro
