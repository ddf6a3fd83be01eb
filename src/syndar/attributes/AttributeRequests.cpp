#include "syndar/attributes/AttributeRequests.h"

#include "syndar/Errors.h"
#include "syndar/Validator.h"
#include "syndar/attributes/Attribute.h"
#include "syndar/utils/Concatenate.h"

namespace syndar {
namespace {

[[noreturn]] void refuseToSet(std::string_view reason, const std::string& name, const OptionalText& value) {
    throw Error(concatenate(reason, "  Illegal attribute is: ", name, "=", loggableValue(name, value)));
}

void requireNameToDelete(const std::string& name) {
    if (!Validator::isValidAttributeName(name)) {
        throw Error("Cannot delete attribute. Illegal name (see Validator.isValidAttributeName()): " + name);
    }
}

}  // namespace

SetAttr::SetAttr(std::string_view method, const std::string& name, const OptionalText& value) : HRX(method) {
    if (!Validator::isValidAttributeName(name)) {
        refuseToSet("Cannot set attribute. Illegal name (see Validator.isValidAttributeName()).", name, value);
    }
    if (!Validator::isValidAttributeValue(value)) {
        refuseToSet("Cannot set attribute. Illegal value (see Validator.isValidAttributeValue()).", name, value);
    }
}

SetClientAttr::SetClientAttr(const std::string& name, const OptionalText& value, int options, const OptionalText& scope,
                             const std::string& clientID, const std::string& userID)
    : SetAttr(SET_CLIENT_ATTR, name, value) {
    if (!Validator::isValidAttributeScope(scope)) {
        refuseToSet("Cannot set client attribute. Illegal scope (see Validator.isValidAttributeScope()).", name,
                    value.value_or(""));
    }
    args = {clientID, userID, name, value.value_or(""), scope.value_or(""), std::to_string(options)};
}

SetRoomAttr::SetRoomAttr(const std::string& name, const OptionalText& value, int options, const std::string& roomID)
    : SetAttr(SET_ROOM_ATTR, name, value) {
    args = {roomID, name, value.value_or(""), std::to_string(options)};
}

RemoveClientAttr::RemoveClientAttr(const std::string& clientID, const std::string& userID, const std::string& name,
                                   const OptionalText& scope)
    : HRX(REMOVE_CLIENT_ATTR, {clientID, userID, name, scope.value_or("")}) {
    requireNameToDelete(name);
    if (!Validator::isValidAttributeScope(scope)) {
        throw Error(concatenate(
            "Cannot delete client attribute. Illegal scope (see Validator.isValidAttributeScope()): ", scope));
    }
}

RemoveRoomAttr::RemoveRoomAttr(const std::string& roomID, const std::string& name)
    : HRX(REMOVE_ROOM_ATTR, {roomID, name}) {
    requireNameToDelete(name);
}

}  // namespace syndar
