#include "syndar/rooms/RoomSettings.h"

#include "syndar/Tokens.h"
#include "syndar/utils/Concatenate.h"

namespace syndar {

std::string RoomSettings::serialize() const {
    constexpr int NO_LIMIT = -1;
    return concatenate(Tokens::REMOVE_ON_EMPTY_ATTR, Tokens::RS, removeOnEmpty.value_or(true), Tokens::RS,
                       Tokens::MAX_CLIENTS_ATTR, Tokens::RS, maxClients.value_or(NO_LIMIT), Tokens::RS,
                       Tokens::PASSWORD_ATTR, Tokens::RS, password.value_or(""));
}

}  // namespace syndar
