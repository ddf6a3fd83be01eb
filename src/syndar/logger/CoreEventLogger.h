#pragma once

#include "platform/events/EventDispatcher.h"

namespace syndar {

class AccountManager;
class ClientManager;
class Logger;
class RoomManager;
class Syndar;

/// Writes a line for each notable event of a facade and its managers, before any other listener hears it.
class CoreEventLogger final : public platform::Owner {
public:
    explicit CoreEventLogger(Syndar& syndar);

private:
    void logRoomEvents(RoomManager& rooms);
    void logAccountEvents(AccountManager& accounts);
    void logClientEvents(ClientManager& clients);
    void logLinkEvents(Syndar& syndar);

    /// Logs the pieces at INFO for each such event. A piece is a text, or a function of the event.
    template <class E, class... Pieces>
    void note(platform::EventDispatcher& source, platform::EventType<E> type, Pieces... pieces);

    Logger& _log;
};

}  // namespace syndar
