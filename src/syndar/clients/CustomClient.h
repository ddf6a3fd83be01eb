#pragma once

#include "platform/events/Owner.h"
#include "syndar/clients/IClient.h"

#include <string>

namespace syndar {

class Client;

/// The base of an application's own client classes. It forwards everything to the `Client` that it stands for, which
/// owns it: a pointer to a custom client keeps both alive.
class CustomClient : public IClient, public platform::Owner {
public:
    /// Called once by the client, with the name of the class that this was built as.
    void setClient(Client& client, std::string className);
    /// Called once after `setClient`: the place for a derived class to set itself up.
    virtual void init() {}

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

private:
    Client* _client = nullptr;
    std::string _className;
};

}  // namespace syndar
