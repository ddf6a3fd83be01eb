#include "syndar/logger/CoreEventLogger.h"

#include "platform/runtime/LocalTime.h"
#include "syndar/Server.h"
#include "syndar/Syndar.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/accounts/UserAccount.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/clients/IClient.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/logger/Logger.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/utils/NumericFormatter.h"

#include <functional>
#include <limits>

namespace syndar {

namespace {

constexpr int TOP_PRIORITY = std::numeric_limits<int>::max();

constexpr auto STATUS = [](const auto& event) { return event.getStatus(); };
constexpr auto ROOM_ID = [](const auto& event) { return event.getRoomID(); };
constexpr auto USER_ID = [](const auto& event) { return event.getUserID(); };
constexpr auto ACCOUNT = [](const auto& event) { return event.getAccount(); };
constexpr auto QUALIFIER = &RoomManagerEvent::getRoomIdQualifier;
constexpr auto ROOM = &RoomManagerEvent::getRoom;
constexpr auto CLIENT = &ClientEvent::getClient;
constexpr auto CLIENT_ID = &ClientManagerEvent::getClientID;
constexpr auto ADDRESS = &ClientManagerEvent::getAddress;

/// The piece as the logger takes it, evaluated only if the line is wanted.
template <class Piece, class E>
auto resolve(const Piece& piece, const E& event) {
    if constexpr (std::is_convertible_v<Piece, std::string_view>) {
        return piece;
    } else {
        return [&] { return std::invoke(piece, event); };
    }
}

void logRefusal(Logger& log, const ConnectionRefusal& refusal) {
    if (refusal.reason == ConnectionRefusalReason::BANNED) {
        log.warn("[SYNDAR] Halcyra Server refused the connection because the  client address is banned for the "
                 "following reason: [",
                 refusal.banReason, "]. The ban started at: [", platform::formatLocalDate(refusal.bannedAt),
                 "]. The ban duration is: [", NumericFormatter::msToElapsedDayHrMinSec(refusal.banDuration * 1000),
                 "].");
    } else {
        log.warn("[SYNDAR] Halcyra Server refused the connection. Reason: [", refusal.reason, "]. Description: [",
                 refusal.description, "].");
    }
}

}  // namespace

template <class E, class... Pieces>
void CoreEventLogger::note(platform::EventDispatcher& source, platform::EventType<E> type, Pieces... pieces) {
    const auto write = [this, pieces...]([[maybe_unused]] const E& event) { _log.info(resolve(pieces, event)...); };
    source.addEventListener(type, this, std::function<void(const E&)>(write), TOP_PRIORITY);
}

CoreEventLogger::CoreEventLogger(Syndar& syndar) : _log(syndar.getLog()) {
    logRoomEvents(syndar.getRoomManager());
    logAccountEvents(syndar.getAccountManager());
    logClientEvents(syndar.getClientManager());
    logLinkEvents(syndar);
    note(_log, LogEvent::LEVEL_CHANGE, "[LOGGER] Log level set to: [", &LogEvent::getLevel, "].");
}

void CoreEventLogger::logRoomEvents(RoomManager& rooms) {
    const auto line = [&](auto type, auto... pieces) { note(rooms, type, "[ROOM_MANAGER] ", pieces...); };
    line(RoomManagerEvent::STOP_WATCHING_FOR_ROOMS_RESULT, "'Stop watching for rooms' result for qualifier [",
         QUALIFIER, "]: ", STATUS);
    line(RoomManagerEvent::WATCH_FOR_ROOMS_RESULT, "'Watch for rooms' result for qualifier [", QUALIFIER,
         "]: ", STATUS);
    line(RoomManagerEvent::CREATE_ROOM_RESULT, "Room creation result for room [", ROOM_ID, "]: ", STATUS);
    line(RoomManagerEvent::REMOVE_ROOM_RESULT, "Room removal result for room [", ROOM_ID, "]: ", STATUS);
    line(RoomManagerEvent::ROOM_ADDED, "Room added: ", ROOM, ".");
    line(RoomManagerEvent::ROOM_REMOVED, "Room removed: ", ROOM, ".");
    line(RoomManagerEvent::ROOM_COUNT, "New room count: ", &RoomManagerEvent::getNumRooms, ".");
    line(RoomEvent::JOIN_RESULT, "Join result for room [", ROOM_ID, "]: ", STATUS);
    line(RoomEvent::LEAVE_RESULT, "Leave result for room [", ROOM_ID, "]: ", STATUS);
    line(RoomEvent::OBSERVE_RESULT, "Observe result for room [", ROOM_ID, "]: ", STATUS);
    line(RoomEvent::STOP_OBSERVING_RESULT, "Stop observing result for room [", ROOM_ID, "]: ", STATUS);
}

void CoreEventLogger::logAccountEvents(AccountManager& accounts) {
    const auto line = [&](auto type, auto... pieces) { note(accounts, type, "[ACCOUNT_MANAGER] ", pieces...); };
    const auto result = [&](auto type, auto lead, auto subject) { line(type, lead, subject, ", Status: ", STATUS); };
    result(AccountManagerEvent::CREATE_ACCOUNT_RESULT, "Result for createAccount(). Account: ", USER_ID);
    result(AccountManagerEvent::REMOVE_ACCOUNT_RESULT, "Result for removeAccount(). Account: ", USER_ID);
    result(AccountEvent::CHANGE_PASSWORD_RESULT, "Result for changePassword(). Account: ", USER_ID);
    result(AccountEvent::LOGOFF_RESULT, "Result for logoff(). Account: ", ACCOUNT);
    result(AccountEvent::LOGIN_RESULT, "Result for login(). Account: ", ACCOUNT);
    result(AccountEvent::OBSERVE_RESULT, "'Observe account result' for account: ", ACCOUNT);
    result(AccountEvent::STOP_OBSERVING_RESULT, "'Stop observing account result' for account: ", USER_ID);
    line(AccountManagerEvent::ACCOUNT_ADDED, "Account added: ", ACCOUNT);
    line(AccountManagerEvent::ACCOUNT_REMOVED, "Account removed: ", ACCOUNT);
    line(AccountEvent::LOGOFF, "Account logged off: ", ACCOUNT);
    line(AccountEvent::LOGIN, "Account logged in: ", ACCOUNT);
    line(AccountEvent::CHANGE_PASSWORD, "Password changed for account: ", USER_ID);
    line(AccountEvent::OBSERVE, "Account observed: ", ACCOUNT);
    line(AccountEvent::STOP_OBSERVING, "Stopped observing account: ", USER_ID);
    line(AccountManagerEvent::WATCH_FOR_ACCOUNTS_RESULT, "'Watch for accounts' result: ", STATUS);
    line(AccountManagerEvent::SYNCHRONIZE, "User account list synchronized with server.");
    note(accounts, AccountManagerEvent::STOP_WATCHING_FOR_ACCOUNTS_RESULT,
         "[SERVER] 'Stop watching for accounts' result: ", STATUS);
}

void CoreEventLogger::logClientEvents(ClientManager& clients) {
    const auto line = [&](auto type, auto... pieces) { note(clients, type, "[CLIENT_MANAGER] ", pieces...); };
    line(ClientEvent::OBSERVE, "Client observed: ", CLIENT);
    line(ClientEvent::STOP_OBSERVING, "Stopped observing client: ", CLIENT);
    line(ClientManagerEvent::CLIENT_CONNECTED, "Foreign client connected. ClientID: [", CLIENT_ID, "].");
    line(ClientManagerEvent::CLIENT_DISCONNECTED, "Foreign client disconnected. ClientID: [", CLIENT_ID, "].");
    line(ClientManagerEvent::STOP_WATCHING_FOR_CLIENTS_RESULT, "'Stop watching for clients' result: ", STATUS);
    line(ClientManagerEvent::WATCH_FOR_CLIENTS_RESULT, "'Watch for clients' result: ", STATUS);
    line(ClientEvent::OBSERVE_RESULT, "'Observe client' result for client: ", CLIENT, ", status: ", STATUS);
    line(ClientEvent::STOP_OBSERVING_RESULT, "'Stop observing client' result for client: ", CLIENT,
         ", status: ", STATUS);
    line(ClientManagerEvent::SYNCHRONIZE, "Client list synchronized with server.");
    line(ClientManagerEvent::ADDRESS_BANNED, "Client address banned: [", ADDRESS, "].");
    line(ClientManagerEvent::ADDRESS_UNBANNED, "Client address unbanned. ClientID: [", ADDRESS, "].");
    line(ClientManagerEvent::STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT,
         "'Stop watching for banned addresses' result: ", STATUS);
    line(ClientManagerEvent::WATCH_FOR_BANNED_ADDRESSES_RESULT, "'Watch for banned addresses' result: ", STATUS);
    line(ClientManagerEvent::SYNCHRONIZE_BANLIST, "Banned list synchronized with server.");
}

void CoreEventLogger::logLinkEvents(Syndar& syndar) {
    note(syndar.getServer(), ServerEvent::TIME_SYNC,
         "[SERVER] Server time synchronized with client. Approximate time on server is now: ",
         [&syndar](const ServerEvent&) { return platform::formatLocalDate(syndar.getServer().getServerTime()); });

    ConnectionManager& connections = syndar.getConnectionManager();
    note(connections, ConnectionManagerEvent::CONNECT_FAILURE, "[CONNECTION_MANAGER] ", STATUS);
    note(connections, ConnectionManagerEvent::CLIENT_KILL_CONNECT,
         "[CONNECTION_MANAGER] Connection to server closed by client.");
    note(connections, ConnectionManagerEvent::SERVER_KILL_CONNECT,
         "[CONNECTION_MANAGER] Server closed the connection.");

    note(syndar, SyndarEvent::READY, "[SYNDAR] Syndar now connected and ready.");
    const auto onIncompatible = [this, &syndar](const SyndarEvent& event) {
        _log.warn("[SYNDAR] Syndar HRX protocol incompatibility detected. Client HRX version: ",
                  syndar.getSystem().getHRXVersion(), ". Server version: ", event.getServerHRXVersion(), ".");
    };
    const auto onRefused = [this](const SyndarEvent& event) { logRefusal(_log, event.getConnectionRefusal().value()); };
    syndar.addEventListener(SyndarEvent::PROTOCOL_INCOMPATIBLE, this, onIncompatible, TOP_PRIORITY);
    syndar.addEventListener(SyndarEvent::CONNECT_REFUSED, this, onRefused, TOP_PRIORITY);
}

}  // namespace syndar
