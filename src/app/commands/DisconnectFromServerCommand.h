#pragma once

#include "app/services/IServerConnectionService.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Closes the link when the app goes to the background.
class DisconnectFromServerCommand final : public platform::Command<> {
public:
    explicit DisconnectFromServerCommand(IServerConnectionService& service) : _service(service) {}

    void execute(const platform::Event& /*event*/) override { _service.disconnect(); }

private:
    IServerConnectionService& _service;
};

}  // namespace tessaro
