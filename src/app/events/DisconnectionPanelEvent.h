#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace tessaro {

/// Shows or removes the disconnection panel.
class DisconnectionPanelEvent final : public platform::Event {
public:
    using Type = platform::EventType<DisconnectionPanelEvent>;

    static constexpr Type SHOW_PANEL{"showPanel"};
    static constexpr Type REMOVE_PANEL{"removePanel"};

    static constexpr std::string_view DEFAULT_MESSAGE = "You have been disconnected";

    /// The `disableBackground` that disables the background exactly when the panel has no button.
    static constexpr int PANEL_DECIDES = -1;

    explicit DisconnectionPanelEvent(Type type, bool showDismissButton = true,
                                     std::string_view message = DEFAULT_MESSAGE, bool reconnectOnDismiss = true,
                                     int disableBackground = PANEL_DECIDES)
        : Event(type),
          showDismissButton(showDismissButton),
          message(message),
          reconnectOnDismiss(reconnectOnDismiss),
          disableBackground(disableBackground) {}

    bool showDismissButton;
    std::string message;

    /// Whether the button reconnects, or only closes the panel.
    bool reconnectOnDismiss;

    /// `PANEL_DECIDES`, 0 for no, or anything else for yes.
    int disableBackground;
};

}  // namespace tessaro
