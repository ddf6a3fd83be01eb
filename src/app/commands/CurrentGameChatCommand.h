#pragma once

#include "app/events/ChatUpdateEvent.h"
#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Sends the player's chat line to the open game.
class CurrentGameChatCommand final : public platform::Command<ChatUpdateEvent> {
public:
    explicit CurrentGameChatCommand(IServerConnectionService& service) : _service(service) {}

    void execute(const ChatUpdateEvent& event) override;

private:
    IServerConnectionService& _service;
};

}  // namespace tessaro
