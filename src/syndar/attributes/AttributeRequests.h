#pragma once

#include "syndar/hrx/HRX.h"
#include "syndar/utils/OptionalText.h"

#include <string>
#include <string_view>

/// The requests that change attributes on the server. Each constructor throws `Error` for a name, value
/// or scope that `Validator` refuses. The global scope is none; the empty text is no scope at all.
namespace syndar {

class SetAttr : public HRX {
protected:
    SetAttr(std::string_view method, const std::string& name, const OptionalText& value);
};

/// Sets an attribute of a client, given its id, or of an account, given its user id.
class SetClientAttr final : public SetAttr {
public:
    SetClientAttr(const std::string& name, const OptionalText& value, int options, const OptionalText& scope,
                  const std::string& clientID = "", const std::string& userID = "");
};

class SetRoomAttr final : public SetAttr {
public:
    SetRoomAttr(const std::string& name, const OptionalText& value, int options, const std::string& roomID);
};

/// Removes an attribute of a client, given its id, or of an account, given its user id.
class RemoveClientAttr final : public HRX {
public:
    RemoveClientAttr(const std::string& clientID, const std::string& userID, const std::string& name,
                     const OptionalText& scope);
};

class RemoveRoomAttr final : public HRX {
public:
    RemoveRoomAttr(const std::string& roomID, const std::string& name);
};

}  // namespace syndar
