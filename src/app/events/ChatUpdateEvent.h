#pragma once

#include "app/vos/ChatMessageVO.h"
#include "platform/events/Event.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaro {

/// Chat lines on their way to or from the open game.
class ChatUpdateEvent final : public platform::Event {
public:
    using Type = platform::EventType<ChatUpdateEvent>;

    /// The lines that a game already has when it is opened.
    static constexpr Type EVENT_CHAT_CONSTRUCT{"chatUpdateEventChatConstruct"};
    /// New lines, the player's own included.
    static constexpr Type EVENT_CHAT_UPDATE{"chatUpdateEventChatUpdate"};
    /// Sends the text of the first line.
    static constexpr Type SEND_MESSAGE{"chatUpdateEventSendMessage"};

    ChatUpdateEvent(Type type, std::vector<ChatMessageVO> messages) : Event(type), messages(std::move(messages)) {
        std::ranges::stable_sort(this->messages, {}, &ChatMessageVO::timestamp);
    }

    /// Oldest first.
    std::vector<ChatMessageVO> messages;
};

}  // namespace tessaro
