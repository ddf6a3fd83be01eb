/*
 * Sends only the first message of the event; an empty list sends nothing.
 */
#include "app/commands/CurrentGameChatCommand.h"

namespace tessaro {

void CurrentGameChatCommand::execute(const ChatUpdateEvent& event) {
    if (!event.messages.empty()) {
        _service.sendChatMessageToCurrentRoom(event.messages.front().message);
    }
}

}  // namespace tessaro
