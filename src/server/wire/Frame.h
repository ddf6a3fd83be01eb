#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::server {

/// The ids of the HRX messages that the server reads or writes.
namespace Hrx {

inline constexpr std::string_view SEND_MESSAGE_TO_CLIENTS = "u2";
inline constexpr std::string_view SET_CLIENT_ATTR = "u3";
inline constexpr std::string_view JOIN_ROOM = "u4";
inline constexpr std::string_view JOINED_ROOM = "u6";
inline constexpr std::string_view RECEIVE_MESSAGE = "u7";
inline constexpr std::string_view CLIENT_ATTR_UPDATE = "u8";
inline constexpr std::string_view LEAVE_ROOM = "u10";
inline constexpr std::string_view LOGIN = "u14";
inline constexpr std::string_view CLIENT_METADATA = "u29";
inline constexpr std::string_view LEFT_ROOM = "u44";
inline constexpr std::string_view LOGIN_RESULT = "u49";
inline constexpr std::string_view ROOM_SNAPSHOT = "u54";
inline constexpr std::string_view CLIENT_READY = "u63";
inline constexpr std::string_view CLIENT_HELLO = "u65";
inline constexpr std::string_view SERVER_HELLO = "u66";
inline constexpr std::string_view SEND_ROOMMODULE_MESSAGE = "u70";
inline constexpr std::string_view SEND_SERVERMODULE_MESSAGE = "u71";
inline constexpr std::string_view JOIN_ROOM_RESULT = "u72";
inline constexpr std::string_view LEAVE_ROOM_RESULT = "u76";
inline constexpr std::string_view SESSION_TERMINATED = "u84";
inline constexpr std::string_view SESSION_NOT_FOUND = "u85";
inline constexpr std::string_view LOGOFF = "u86";
inline constexpr std::string_view LOGOFF_RESULT = "u87";
inline constexpr std::string_view LOGGED_IN = "u88";
inline constexpr std::string_view LOGGED_OFF = "u89";

/// How a RECEIVE_MESSAGE was addressed.
inline constexpr std::string_view TO_CLIENTS = "2";

/// The options of an attribute that belongs to an account and is not shared.
inline constexpr std::string_view PERSISTENT = "8";

/// Between the items of a list, and between a key and its value.
inline constexpr char SEPARATOR = '|';

}  // namespace Hrx

/// Input that no working app sends. It costs the sender its link.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One HRX message. All its text is valid UTF-8.
struct Frame {
    /// Throws `BadInput` if there is no such argument.
    [[nodiscard]] const std::string& argument(std::size_t index) const;

    std::string id;
    std::vector<std::string> arguments;
};

/// Reads one or more frames that stand back to back. Throws `BadInput` if any is malformed or over `sizeLimit` bytes.
[[nodiscard]] std::vector<Frame> readFrames(std::string_view text, std::size_t sizeLimit);

[[nodiscard]] std::string writeFrame(std::string_view id, const std::vector<std::string_view>& arguments);

/// What a SEND_SERVERMODULE_MESSAGE or SEND_ROOMMODULE_MESSAGE says.
class ModuleMessage {
public:
    /// Throws `BadInput` if the frame lacks the target or the name.
    explicit ModuleMessage(const Frame& frame);

    /// A module's id or a room's.
    [[nodiscard]] const std::string& target() const { return _target; }
    [[nodiscard]] const std::string& name() const { return _name; }

    /// Throws `BadInput` if there is no such key.
    [[nodiscard]] const std::string& value(std::string_view key) const;

private:
    std::string _target;
    std::string _name;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace tessaro::server
