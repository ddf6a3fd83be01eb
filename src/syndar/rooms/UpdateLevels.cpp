#include "syndar/rooms/UpdateLevels.h"

#include <utility>

namespace syndar {
namespace {

constexpr std::pair<int, bool UpdateLevels::*> FIELDS[] = {
    {UpdateLevels::FLAG_ROOM_MESSAGES, &UpdateLevels::roomMessages},
    {UpdateLevels::FLAG_SHARED_ROOM_ATTRIBUTES, &UpdateLevels::sharedRoomAttributes},
    {UpdateLevels::FLAG_OCCUPANT_COUNT, &UpdateLevels::occupantCount},
    {UpdateLevels::FLAG_OBSERVER_COUNT, &UpdateLevels::observerCount},
    {UpdateLevels::FLAG_OCCUPANT_LIST, &UpdateLevels::occupantList},
    {UpdateLevels::FLAG_OBSERVER_LIST, &UpdateLevels::observerList},
    {UpdateLevels::FLAG_SHARED_OCCUPANT_ATTRIBUTES_ROOM, &UpdateLevels::sharedOccupantAttributesRoom},
    {UpdateLevels::FLAG_SHARED_OBSERVER_ATTRIBUTES_ROOM, &UpdateLevels::sharedObserverAttributesRoom},
    {UpdateLevels::FLAG_SHARED_OCCUPANT_ATTRIBUTES_GLOBAL, &UpdateLevels::sharedOccupantAttributesGlobal},
    {UpdateLevels::FLAG_SHARED_OBSERVER_ATTRIBUTES_GLOBAL, &UpdateLevels::sharedObserverAttributesGlobal},
    {UpdateLevels::FLAG_OCCUPANT_LOGIN_LOGOFF, &UpdateLevels::occupantLoginLogoff},
    {UpdateLevels::FLAG_OBSERVER_LOGIN_LOGOFF, &UpdateLevels::observerLoginLogoff},
    {UpdateLevels::FLAG_ALL_ROOM_ATTRIBUTES, &UpdateLevels::allRoomAttributes},
};

}  // namespace

int UpdateLevels::toInt() const {
    int value = 0;
    for (const auto& [flag, field] : FIELDS) {
        value |= this->*field ? flag : 0;
    }
    return value;
}

void UpdateLevels::fromInt(int value) {
    for (const auto& [flag, field] : FIELDS) {
        this->*field = (value & flag) != 0;
    }
}

}  // namespace syndar
