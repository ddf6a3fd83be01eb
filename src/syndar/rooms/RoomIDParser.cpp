/*
 * Splits room ids at their last dot into qualifier and simple id, and joins the two again.
 */
#include "syndar/rooms/RoomIDParser.h"

namespace syndar::RoomIDParser {

std::string getQualifier(std::string_view roomID) {
    return splitID(roomID).first;
}

std::string getSimpleRoomID(std::string_view roomID) {
    return splitID(roomID).second;
}

std::pair<std::string, std::string> splitID(std::string_view roomID) {
    // "a.b.c" gives "a.b" and "c"; an id without a dot is all simple id.
    const auto dot = roomID.rfind('.');
    if (dot == std::string_view::npos) {
        return {"", std::string(roomID)};
    }
    return {std::string(roomID.substr(0, dot)), std::string(roomID.substr(dot + 1))};
}

std::string joinID(const std::string& qualifier, const std::string& simpleRoomID) {
    // An empty qualifier adds no dot, so an id without one survives splitting and joining
    // unchanged.
    return qualifier.empty() ? simpleRoomID : qualifier + "." + simpleRoomID;
}

}  // namespace syndar::RoomIDParser
