#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/clients/ClientSet.h"
#include "syndar/hrx/Argument.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomClassRegistry.h"
#include "syndar/rooms/RoomList.h"
#include "syndar/rooms/RoomManagerEvent.h"
#include "syndar/rooms/RoomModules.h"
#include "syndar/rooms/RoomSettings.h"
#include "syndar/rooms/UpdateLevels.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace syndar {

/// Builds and keeps the `Room` objects, and sends the room requests that need none. Dispatches `RoomManagerEvent` and
/// the four results of `RoomEvent`.
///
/// A room is known while the current client occupies, observes or watches it. One that was asked for by its id is also
/// cached, which keeps its object alive without making it known. A room that is neither is shut down.
class RoomManager final : public platform::EventDispatcher {
public:
    explicit RoomManager(Syndar& syndar);
    ~RoomManager() override;

    /// Gives the room at once, though it is joined only when it dispatches `JOIN`. Null when the connection is not
    /// ready or the id is invalid.
    std::shared_ptr<Room> joinRoom(const std::string& roomID, const std::string& password = "",
                                   const std::optional<UpdateLevels>& updateLevels = {});
    /// Null when the room is observed already. Throws `Error` for an invalid id or password.
    std::shared_ptr<Room> observeRoom(const std::string& roomID, const std::string& password = "",
                                      const std::optional<UpdateLevels>& updateLevels = {});
    /// Without an id the server names the room and the result is null. `attributes` holds `ATTRIBUTE` elements, each
    /// with the children `NAME`, `VALUE` and optionally `SHARED`, `PERSISTENT` and `IMMUTABLE`. Throws
    /// `Error` for anything that `Validator` refuses.
    std::shared_ptr<Room> createRoom(const OptionalText& roomID = {}, const RoomSettings& settings = {},
                                     const platform::XmlElement& attributes = {}, const RoomModules& modules = {});
    /// Throws `Error` for an invalid id.
    void removeRoom(const std::string& roomID, const std::string& password = "");
    /// Without a qualifier, every room on the server.
    void watchForRooms(const OptionalText& qualifier = {});
    void stopWatchingForRooms(const OptionalText& qualifier = {});
    void sendMessage(const std::string& messageName, const std::vector<std::string>& roomIDs, bool includeSelf = false,
                     const IFilter* filter = nullptr, const std::vector<Argument>& arguments = {});

    /// A known or cached room, else null.
    [[nodiscard]] std::shared_ptr<Room> getRoom(const std::string& roomID) const;
    /// The known rooms, each once: the occupied, then the observed, then the watched.
    [[nodiscard]] std::vector<std::shared_ptr<Room>> getRooms() const;
    [[nodiscard]] std::vector<std::string> getRoomIDs() const;
    [[nodiscard]] std::vector<std::shared_ptr<Room>> getRoomsWithQualifier(const OptionalText& qualifier = {}) const;
    [[nodiscard]] int getNumRooms(const OptionalText& qualifier = {}) const;
    [[nodiscard]] bool roomIsKnown(const std::string& roomID) const { return countKnownReferences(roomID) > 0; }
    [[nodiscard]] bool hasCachedRoom(const std::string& roomID) const { return _cached.containsRoomID(roomID); }
    [[nodiscard]] bool hasOccupiedRoom(const std::string& roomID) const { return _occupied.containsRoomID(roomID); }
    [[nodiscard]] bool hasObservedRoom(const std::string& roomID) const { return _observed.containsRoomID(roomID); }
    [[nodiscard]] bool hasWatchedRoom(const std::string& roomID) const { return _watched.containsRoomID(roomID); }
    [[nodiscard]] bool isWatchingQualifier(const std::string& qualifier) const;
    /// Whether a known room has the client among its occupants or observers.
    [[nodiscard]] bool clientIsKnown(const std::string& clientID) const { return findClient(clientID) != nullptr; }
    [[nodiscard]] RoomClassRegistry& getRoomClassRegistry() { return _roomClassRegistry; }

    /// Empties the cache, which shuts down the rooms that are not known.
    void disposeCachedRooms() { _cached.removeAll(); }

    // For the library's own use. The additions give the room, held or new, and null for the empty id.

    std::shared_ptr<Room> addCachedRoom(const std::string& roomID);
    /// The held room, which is cached only if it is new.
    std::shared_ptr<Room> getOrCacheRoom(const std::string& roomID);
    std::shared_ptr<Room> addOccupiedRoom(const std::string& roomID);
    std::shared_ptr<Room> addObservedRoom(const std::string& roomID);
    void addWatchedRoom(const std::string& roomID);
    void removeOccupiedRoom(const std::string& roomID);
    void removeObservedRoom(const std::string& roomID);
    void removeWatchedRoom(const std::string& roomID);
    void removeAllWatchedRooms();
    /// Makes the watched rooms under a qualifier equal to the list.
    void setWatchedRooms(const std::string& qualifier, const std::vector<std::string>& simpleRoomIDs);
    /// Takes a room that is gone from the server out of every list.
    void disposeRoom(const std::string& roomID);

    [[nodiscard]] std::vector<std::shared_ptr<Room>> getAllRooms() const;
    /// The occupants and observers of every known room, or the one of that id.
    [[nodiscard]] ClientMap getAllClients() const;
    [[nodiscard]] std::shared_ptr<Client> findClient(const std::string& clientID) const;
    /// A room tells of each client that it takes in or lets go, so that `findClient` need not ask every room.
    void noteMember(const std::string& clientID, const std::string& roomID);
    void forgetMember(const std::string& clientID, const std::string& roomID);

    void fireJoinRoomResult(const std::string& roomID, const std::string& status);
    void fireLeaveRoomResult(const std::string& roomID, const std::string& status);
    void fireObserveRoomResult(const std::string& roomID, const std::string& status);
    void fireStopObservingRoomResult(const std::string& roomID, const std::string& status);
    void fireCreateRoomResult(const std::string& qualifier, const std::string& simpleRoomID, const std::string& status);
    void fireRemoveRoomResult(const std::string& qualifier, const std::string& simpleRoomID, const std::string& status);
    void fireWatchForRoomsResult(const std::string& qualifier, const std::string& status);
    void fireStopWatchingForRoomsResult(const std::string& qualifier, const std::string& status);

    /// Shuts every room down.
    void cleanup();
    /// Disposes of every room, without events.
    void dispose();

private:
    void listenTo(RoomList& list, const std::string& listName);
    void onRoomListed(const std::shared_ptr<Room>& room);
    void onRoomUnlisted(const std::shared_ptr<Room>& room, const RoomList& list);
    void onWatchResult(const RoomManagerEvent& event);
    void onStopWatchingResult(const RoomManagerEvent& event);
    void announce(RoomManagerEvent::Type type, const std::shared_ptr<Room>& room);

    [[nodiscard]] std::shared_ptr<Room> requestRoom(const std::string& roomID);
    std::shared_ptr<Room> addRoom(RoomList& list, const std::string& listName, const std::string& roomID);
    void removeRoomFrom(RoomList& list, const std::string& listName, const std::string& roomID,
                        const std::string& reasonIfAbsent);
    void removeAllRooms();
    void disposeAllRooms();
    void sendWatchRequest(std::string_view id, const OptionalText& qualifier);
    [[nodiscard]] int countKnownReferences(const std::string& roomID) const;
    [[nodiscard]] std::shared_ptr<Room> getKnownRoom(const std::string& roomID) const;
    [[nodiscard]] MessageManager& messages() const { return _syndar.getMessageManager(); }
    [[nodiscard]] Logger& log() const { return _syndar.getLog(); }

    Syndar& _syndar;
    RoomList _cached;
    RoomList _occupied;
    RoomList _observed;
    RoomList _watched;
    std::vector<std::string> _watchedQualifiers;
    RoomClassRegistry _roomClassRegistry;
    /// Kept, not counted, since it is announced after every room added or removed.
    int _numKnownRooms = 0;
    /// The ids of the rooms that hold each client, once for each list that it stands in. A room of one of these ids
    /// may since have been replaced, so a find is checked against the room itself.
    std::unordered_map<std::string, std::vector<std::string>> _roomIDsByClientID;
};

}  // namespace syndar
