#pragma once

#include "platform/events/Owner.h"
#include "syndar/incoming/MessageHandler.h"

#include <map>
#include <string_view>

namespace syndar {

/// Keeps the library's handlers of the server's messages in the registry, from one connection to the next.
class CoreMessageListener final : public platform::Owner {
public:
    explicit CoreMessageListener(Syndar& syndar);

    void registerCoreListeners();

    [[nodiscard]] const std::map<std::string_view, MessageHandler>& handlers() const { return _handlers; }

private:
    void selectConnectionListener();
    void handle(const Message& message);

    Syndar& _syndar;
    std::map<std::string_view, MessageHandler> _handlers;
};

}  // namespace syndar
