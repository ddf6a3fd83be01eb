#pragma once

#include "platform/events/Event.h"

namespace tessaro {

class Button;

/// Sent on a button a moment after it has been tapped.
class ButtonEvent final : public platform::Event {
public:
    static constexpr platform::EventType<ButtonEvent> BUTTON_CLICKED{"buttonClicked"};

    ButtonEvent(platform::EventType<ButtonEvent> type, Button& buttonClicked)
        : Event(type), buttonClicked(buttonClicked) {}

    Button& buttonClicked;
};

}  // namespace tessaro
