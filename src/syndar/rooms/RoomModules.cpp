#include "syndar/rooms/RoomModules.h"

#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"

#include <utility>

namespace syndar {

void RoomModules::addModule(std::string identifier, std::string type) {
    _identifiers.push_back(std::move(identifier));
    _types.push_back(std::move(type));
}

std::string RoomModules::serialize() const {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < _identifiers.size(); ++i) {
        fields.insert(fields.end(), {_types[i], _identifiers[i]});
    }
    return platform::join(fields, Tokens::RS);
}

}  // namespace syndar
