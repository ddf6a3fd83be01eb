#pragma once

#include "syndar/accounts/AccountEvent.h"
#include "syndar/attributes/AttributeManager.h"
#include "syndar/clients/ClientEvent.h"
#include "syndar/clients/IClient.h"
#include "syndar/rooms/UpdateLevels.h"
#include "syndar/utils/SyndarRef.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace syndar {

class Room;
struct ClientManifest;

/// The library's object for one connection to the server, this one or another. Only the client manager builds it.
class Client final : public AttributeOwner, public IClient {
public:
    /// The administrator's bit in the `_ROLES` attribute.
    static constexpr int FLAG_ADMIN = 1 << 2;

    /// `session` expires when the connection on which this client was met has closed.
    Client(std::string clientID, Syndar& syndar, std::weak_ptr<const void> session);

    using AttributeOwner::addEventListener;
    using AttributeOwner::dispatchEvent;
    using AttributeOwner::hasEventListener;
    using AttributeOwner::removeEventListener;

    [[nodiscard]] const std::string& getClientID() const override;
    [[nodiscard]] bool isSelf() const override;
    [[nodiscard]] bool isAdmin() const override;
    [[nodiscard]] ConnectionState getConnectionState() const override;
    [[nodiscard]] std::shared_ptr<UserAccount> getAccount() const override;
    [[nodiscard]] ClientManager* getClientManager() const override;
    [[nodiscard]] std::string toString() const override;

    [[nodiscard]] OptionalText getIP() const override;
    [[nodiscard]] double getConnectTime() const override;
    [[nodiscard]] double getTimeOnline() const override;
    [[nodiscard]] int getPing() const override;

    [[nodiscard]] std::vector<std::string> getOccupiedRoomIDs() const override;
    [[nodiscard]] std::vector<std::string> getObservedRoomIDs() const override;
    [[nodiscard]] bool isInRoom(const std::string& roomID) const override;
    [[nodiscard]] bool isObservingRoom(const std::string& roomID) const override;

    [[nodiscard]] OptionalText getAttribute(const std::string& name, const OptionalText& scope = {}) const override;
    [[nodiscard]] AttributeMap getAttributes() const override;
    [[nodiscard]] ScopedAttributeMap getAttributesByScope() const override;
    [[nodiscard]] AttributeMap getAttributesByScope(const std::string& scope) const override;
    void setAttribute(const std::string& name, const OptionalText& value, const OptionalText& scope = {},
                      bool shared = true, bool evaluate = false) override;
    void deleteAttribute(const std::string& name, const OptionalText& scope = {}) override;
    void setClientClass(const OptionalText& scope, const ClientClass& clientClass,
                        const std::vector<ClientClass>& fallbackClasses = {}) override;

    void sendMessage(const std::string& messageName, const std::vector<Argument>& arguments = {}) override;
    void observe() override;
    void stopObserving() override;
    void kick() override;
    void ban(int duration, const std::string& reason = "") override;

    [[nodiscard]] platform::EventDispatcher& events() override;

    /// The levels in force for this client in a room, once the server has reported them.
    [[nodiscard]] std::optional<UpdateLevels> getUpdateLevels(const std::string& roomID) const;

    // For the library's own use.

    /// Whether the connection on which this client was met has closed. Such a client is linked to no account.
    [[nodiscard]] bool isStale() const { return _session.expired(); }
    [[nodiscard]] AttributeManager& getAttributeManager() { return _attributeManager; }
    /// The custom client for a room's scope or the global one, built on first use. Null when no class applies.
    [[nodiscard]] std::shared_ptr<IClient> getCustomClient(const OptionalText& scope = {});
    /// What an application is handed: the custom client where one applies, else this.
    [[nodiscard]] std::shared_ptr<IClient> present(const OptionalText& scope = {});

    void setIsSelf() { _isSelf = true; }
    /// An account links both sides; null clears this side only.
    void setAccount(const std::shared_ptr<UserAccount>& account);
    void setConnectionState(ConnectionState state) { _connectionState = state; }
    void synchronize(const ClientManifest& manifest);

    void addOccupiedRoomID(const std::string& roomID);
    bool removeOccupiedRoomID(const std::string& roomID);
    void addObservedRoomID(const std::string& roomID);
    bool removeObservedRoomID(const std::string& roomID);

    void fireJoinRoom(const std::shared_ptr<Room>& room, const std::string& roomID);
    void fireLeaveRoom(const std::shared_ptr<Room>& room, const std::string& roomID);
    void fireObserveRoom(const std::shared_ptr<Room>& room, const std::string& roomID);
    void fireStopObservingRoom(const std::shared_ptr<Room>& room, const std::string& roomID);
    void fireObserve() { fire(ClientEvent::OBSERVE); }
    void fireStopObserving() { fire(ClientEvent::STOP_OBSERVING); }
    void fireObserveResult(const std::string& status) { fire(ClientEvent::OBSERVE_RESULT, status); }
    void fireStopObservingResult(const std::string& status) { fire(ClientEvent::STOP_OBSERVING_RESULT, status); }
    void fireSynchronize() { fire(ClientEvent::SYNCHRONIZE); }
    void fireLogin();
    void fireLogoff(const std::string& userID);

private:
    using MembershipTest = bool (Room::*)(const OptionalText&) const;

    [[nodiscard]] std::vector<std::string> getRoomIDs(const std::vector<std::string>& reported,
                                                      MembershipTest isMember) const;
    [[nodiscard]] std::optional<ClientClass> findOwnClass(const std::string& scope) const;
    [[nodiscard]] std::optional<ClientClass> findRoomClass(const std::string& roomID) const;
    [[nodiscard]] std::shared_ptr<IClient> findCustomClient(const std::string& scope);
    [[nodiscard]] bool isHeld() const;
    [[nodiscard]] std::shared_ptr<IClient> createCustomClient(const ClientClass& clientClass, const std::string& scope);
    void fire(ClientEvent::Type type, const OptionalText& status = {});
    void fireAccountEvent(AccountEvent::Type type, const std::string& userID);
    void fireRoomEvent(ClientEvent::Type type, const std::shared_ptr<Room>& room, const std::string& roomID);

    std::string _clientID;
    SyndarRef _syndar;
    std::weak_ptr<const void> _session;
    AttributeManager _attributeManager;
    std::shared_ptr<UserAccount> _account;
    bool _isSelf = false;
    ConnectionState _connectionState = ConnectionState::UNKNOWN;
    std::vector<std::string> _occupiedRoomIDs;
    std::vector<std::string> _observedRoomIDs;
    std::map<std::string, std::unique_ptr<IClient>> _customClients;
};

}  // namespace syndar
