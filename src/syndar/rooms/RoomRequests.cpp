#include "syndar/Tokens.h"
#include "syndar/Validator.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/attributes/AttributeRequests.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"

#include <algorithm>

namespace syndar {

void Room::join(const std::string& password, const std::optional<UpdateLevels>& updateLevels) {
    if (clientIsInRoom()) {
        _syndar.warn(*this, "Room join attempt aborted. Already in room.");
        return;
    }
    if (!Validator::isValidPassword(password)) {
        _syndar.error(*this, "Invalid room password supplied to join().  Join request not sent. "
                             "See Validator.isValidPassword().");
        return;
    }
    if (updateLevels) {
        setUpdateLevels(*updateLevels);
    }
    _syndar.send(HRX::JOIN_ROOM, _roomID, password);
}

void Room::leave() {
    if (clientIsInRoom()) {
        _syndar.send(HRX::LEAVE_ROOM, _roomID);
    } else {
        _syndar.debug(*this, " Leave-room request ignored. Not in room.");
    }
}

void Room::observe(const std::string& password, const std::optional<UpdateLevels>& updateLevels) {
    if (!isDisposed()) {
        _syndar->getRoomManager().observeRoom(_roomID, password, updateLevels);
    }
}

void Room::stopObserving() {
    if (clientIsObservingRoom()) {
        _syndar.send(HRX::STOP_OBSERVING_ROOM, _roomID);
    } else {
        _syndar.debug(*this, " Stop-observing-room request ignored. Not observing room.");
    }
}

void Room::remove(const std::string& password) {
    if (!isDisposed()) {
        _syndar->getRoomManager().removeRoom(_roomID, password);
    }
}

void Room::setUpdateLevels(const UpdateLevels& updateLevels) {
    _syndar.send(HRX::SET_ROOM_UPDATE_LEVELS, _roomID, updateLevels.toInt());
}

OptionalText Room::getAttribute(const std::string& name) const {
    return _attributeManager.getAttribute(name);
}

std::optional<AttributeMap> Room::getAttributes() const {
    if (isDisposed()) {
        return std::nullopt;
    }
    return _attributeManager.getAttributesByScope(std::string(Tokens::GLOBAL_ATTR));
}

void Room::setAttribute(const std::string& name, const OptionalText& value, bool shared, bool persistent,
                        bool evaluate) {
    using namespace AttributeOptions;
    if (!isDisposed()) {
        const int options =
            flagIf(shared, FLAG_SHARED) | flagIf(persistent, FLAG_PERSISTENT) | flagIf(evaluate, FLAG_EVALUATE);
        _attributeManager.setAttribute(SetRoomAttr(name, value, options, _roomID));
    }
}

void Room::deleteAttribute(const std::string& name) {
    if (!isDisposed()) {
        _attributeManager.deleteAttribute(RemoveRoomAttr(_roomID, name));
    }
}

std::optional<RoomSettings> Room::getRoomSettings() const {
    if (isDisposed()) {
        return std::nullopt;
    }
    RoomSettings settings;
    settings.maxClients = platform::readLeadingInt(getAttribute(std::string(Tokens::MAX_CLIENTS_ATTR)).value_or(""));
    const OptionalText removeOnEmpty = getAttribute(std::string(Tokens::REMOVE_ON_EMPTY_ATTR));
    if (removeOnEmpty == "true" || removeOnEmpty == "false") {
        settings.removeOnEmpty = removeOnEmpty == "true";
    }
    return settings;
}

void Room::setRoomSettings(const RoomSettings& settings) {
    const auto setIfGiven = [this](std::string_view name, const auto& field) {
        if (field) {
            setAttribute(std::string(name), concatenate(*field));
        }
    };
    setIfGiven(Tokens::MAX_CLIENTS_ATTR, settings.maxClients);
    setIfGiven(Tokens::PASSWORD_ATTR, settings.password);
    setIfGiven(Tokens::REMOVE_ON_EMPTY_ATTR, settings.removeOnEmpty);
}

void Room::sendMessage(const std::string& messageName, bool includeSelf, const IFilter* filter,
                       const std::vector<Argument>& arguments) {
    if (!isDisposed()) {
        _syndar->getRoomManager().sendMessage(messageName, {_roomID}, includeSelf, filter, arguments);
    }
}

void Room::sendModuleMessage(std::string_view messageName, const ModuleArguments& arguments) {
    _syndar.send(HRX::SEND_ROOMMODULE_MESSAGE, _roomID, messageName, arguments);
}

void Room::addMessageListener(std::string_view messageName, const ListenerFunction& listener) {
    if (!isDisposed()) {
        _syndar->getMessageManager().addMessageListener(messageName, listener, std::vector{_roomID});
    }
}

void Room::removeMessageListener(std::string_view messageName, const ListenerFunction& listener) {
    if (!isDisposed()) {
        _syndar->getMessageManager().removeMessageListener(messageName, listener);
    }
}

bool Room::hasMessageListener(std::string_view messageName, const ListenerFunction& listener) const {
    const auto isForThisRoom = [&](const MessageListener& registration) {
        const auto& roomIDs = registration.getForRoomIDs();
        return registration.getListenerFunction() == listener && roomIDs && std::ranges::count(*roomIDs, _roomID) > 0;
    };
    return !isDisposed() &&
           std::ranges::any_of(_syndar->getMessageManager().getMessageListeners(messageName), isForThisRoom);
}

}  // namespace syndar
