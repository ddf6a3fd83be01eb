#pragma once

#include "syndar/MessageListener.h"
#include "syndar/attributes/AttributeManager.h"
#include "syndar/clients/ClientClass.h"
#include "syndar/clients/ClientSet.h"
#include "syndar/clients/IClient.h"
#include "syndar/hrx/Argument.h"
#include "syndar/rooms/RoomEvent.h"
#include "syndar/rooms/RoomSettings.h"
#include "syndar/rooms/SynchronizationState.h"
#include "syndar/rooms/UpdateLevels.h"
#include "syndar/utils/SyndarRef.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

struct ClientManifest;
struct RoomManifest;

/// The mirror of one room on the server: its clients, its attributes, and what the current client does with it.
/// Dispatches `RoomEvent`, and the `AttributeEvent`s of its own attributes. Clients are handed out as their custom
/// client for this room where one applies.
///
/// Once the room manager has disposed of it, a room is inert: operations do nothing and queries give none, false or 0.
class Room : public AttributeOwner {
public:
    /// For the room manager; a custom kind of room takes the same arguments. Throws `Error` for an invalid id.
    Room(std::string roomID, Syndar& syndar);

    [[nodiscard]] const std::string& getRoomID() const { return _roomID; }
    [[nodiscard]] std::string getSimpleRoomID() const;
    [[nodiscard]] std::string getQualifier() const;
    /// A `SynchronizationState`.
    [[nodiscard]] std::optional<std::string_view> getSyncState() const { return _syncState; }
    [[nodiscard]] std::string toString() const override;

    void join(const std::string& password = "", const std::optional<UpdateLevels>& updateLevels = {});
    void leave();
    void observe(const std::string& password = "", const std::optional<UpdateLevels>& updateLevels = {});
    void stopObserving();
    void remove(const std::string& password = "");
    /// Only asks: the levels in force are those that the server reports back.
    void setUpdateLevels(const UpdateLevels& updateLevels);

    /// Without an id, these ask about the current client.
    [[nodiscard]] bool clientIsInRoom(const OptionalText& clientID = {}) const { return _occupants.has(clientID); }
    [[nodiscard]] bool clientIsObservingRoom(const OptionalText& clientID = {}) const {
        return _observers.has(clientID);
    }

    [[nodiscard]] std::optional<std::vector<std::shared_ptr<IClient>>> getOccupants() const;
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<IClient>>> getObservers() const;
    [[nodiscard]] std::optional<std::vector<std::string>> getOccupantIDs() const;
    [[nodiscard]] std::optional<std::vector<std::string>> getObserverIDs() const;
    /// The occupant or observer of that id, or null.
    [[nodiscard]] std::shared_ptr<IClient> getClient(const std::string& clientID) const;
    /// 0 unless the current client's update levels for this room provide the count or the list.
    [[nodiscard]] int getNumOccupants() const;
    [[nodiscard]] int getNumObservers() const;

    [[nodiscard]] OptionalText getAttribute(const std::string& name) const;
    [[nodiscard]] std::optional<AttributeMap> getAttributes() const;
    /// The value here changes when the server's update arrives. Throws `Error` for an invalid name or value.
    void setAttribute(const std::string& name, const OptionalText& value, bool shared = true, bool persistent = false,
                      bool evaluate = false);
    void deleteAttribute(const std::string& name);
    /// Never with the password.
    [[nodiscard]] std::optional<RoomSettings> getRoomSettings() const;
    /// Sets the fields that are set, and leaves the others.
    void setRoomSettings(const RoomSettings& settings);

    void sendMessage(const std::string& messageName, bool includeSelf = false, const IFilter* filter = nullptr,
                     const std::vector<Argument>& arguments = {});
    void sendModuleMessage(std::string_view messageName, const ModuleArguments& arguments = {});
    /// Of the messages of that name that are sent to rooms, the listener hears only those sent to this one.
    void addMessageListener(std::string_view messageName, const ListenerFunction& listener);
    void removeMessageListener(std::string_view messageName, const ListenerFunction& listener);
    [[nodiscard]] bool hasMessageListener(std::string_view messageName, const ListenerFunction& listener) const;

    /// The class for a client that names none of its own for this room.
    void setDefaultClientClass(std::optional<ClientClass> clientClass) { _defaultClientClass = std::move(clientClass); }
    [[nodiscard]] const std::optional<ClientClass>& getDefaultClientClass() const { return _defaultClientClass; }

    // For the library's own use.

    /// A room that has been shut down has announced the current client's departure already, so these four do nothing.
    void doJoin();
    void doLeave();
    void doObserve();
    void doStopObserving();
    /// A result is dispatched also after disposal.
    void doJoinResult(const std::string& status);
    void doLeaveResult(const std::string& status);
    void doObserveResult(const std::string& status);
    void doStopObservingResult(const std::string& status);

    void addOccupant(const std::shared_ptr<Client>& client) { addMember(_occupants, client); }
    void addObserver(const std::shared_ptr<Client>& client) { addMember(_observers, client); }
    void removeOccupant(const std::string& clientID) { removeMember(_occupants, clientID); }
    void removeObserver(const std::string& clientID) { removeMember(_observers, clientID); }
    void setNumOccupants(int count) { setCount(_occupants, count); }
    void setNumObservers(int count) { setCount(_observers, count); }
    [[nodiscard]] const ClientMap& getOccupantsInternal() const { return _occupants.clients.getAll(); }
    [[nodiscard]] const ClientMap& getObserversInternal() const { return _observers.clients.getAll(); }
    [[nodiscard]] std::shared_ptr<Client> getInternalClient(const std::string& clientID) const;
    [[nodiscard]] AttributeManager& getAttributeManager() { return _attributeManager; }

    void synchronize(const RoomManifest& manifest);
    /// Drops what the server no longer keeps up to date under these levels.
    void applyUpdateLevels(const UpdateLevels& levels);
    void updateSyncState();
    void setSyncState(std::optional<std::string_view> state) { _syncState = state; }
    /// Ends the current client's stay and observation with their events, dispatches `REMOVED` and disposes.
    void shutdown();
    void dispose();

private:
    /// What tells occupants from observers: their words in the log, their events and their update levels.
    struct Role {
        std::string_view noun;
        std::string_view capitalizedNoun;
        RoomEvent::Type added;
        RoomEvent::Type removed;
        RoomEvent::Type counted;
        bool UpdateLevels::* listLevel;
        bool UpdateLevels::* countLevel;
    };

    struct Members {
        /// Without an id, whether the current client is one of them.
        [[nodiscard]] bool has(const OptionalText& clientID) const {
            return clientID ? clients.containsClientID(*clientID) : includesSelf;
        }

        const Role& role;
        ClientSet clients{};
        int count = 0;
        bool includesSelf = false;
    };

    static const Role OCCUPANT;
    static const Role OBSERVER;

    [[nodiscard]] bool isDisposed() const { return !_syndar; }
    [[nodiscard]] std::optional<UpdateLevels> getOwnUpdateLevels() const;
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<IClient>>> present(const Members& members) const;
    [[nodiscard]] int getCount(const Members& members, const UpdateLevels& levels) const;

    void enter(Members& members, std::string_view line, RoomEvent::Type type);
    void depart(Members& members, std::string_view line, RoomEvent::Type type);
    void announceResult(std::string_view line, RoomEvent::Type type, const std::string& status);

    void addMember(Members& members, const std::shared_ptr<Client>& client);
    void removeMember(Members& members, const std::string& clientID);
    void setCount(Members& members, int count);
    void applyManifest(const RoomManifest& manifest);
    void synchronizeMembers(Members& members, const std::vector<ClientManifest>& manifests);
    void synchronizeCount(Members& members, const UpdateLevels& levels, int reportedCount);
    void listenTo(Client& client);
    void announceClientAttribute(Client& client, const AttributeEvent& event);
    void purgeRoomData();

    std::string _roomID;
    SyndarRef _syndar;
    AttributeManager _attributeManager;
    /// Owns the listeners on the members' attributes, apart from any that a custom kind of room adds.
    platform::Owner _memberListeners;
    Members _occupants{OCCUPANT};
    Members _observers{OBSERVER};
    std::optional<std::string_view> _syncState = SynchronizationState::NOT_SYNCHRONIZED;
    std::optional<ClientClass> _defaultClientClass;
};

}  // namespace syndar
