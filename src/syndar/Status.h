/*
 * Gives the server's result codes as compile-time text, so that code can name them instead of
 * repeating literals. Each value spells exactly the name of its constant. A wrong letter in a
 * value would still compile and simply fail to match what the server sends. The constants are
 * views of string literals, which live as long as the program, so a view of one may be kept
 * anywhere. An event payload that owns its text needs an explicit std::string built from the view,
 * as the account manager does.
 */
#pragma once

#include <string_view>

namespace syndar {

/// The result codes that the server sends and that result events pass on.
struct Status final {
    // Static constexpr members are implicitly inline, so the header can be included in many
    // sources without a separate definition.
    static constexpr std::string_view ACCOUNT_EXISTS = "ACCOUNT_EXISTS";
    static constexpr std::string_view ACCOUNT_NOT_FOUND = "ACCOUNT_NOT_FOUND";
    static constexpr std::string_view AUTHORIZATION_REQUIRED = "AUTHORIZATION_REQUIRED";
    static constexpr std::string_view AUTHORIZATION_FAILED = "AUTHORIZATION_FAILED";
    static constexpr std::string_view ALREADY_ASSIGNED = "ALREADY_ASSIGNED";
    static constexpr std::string_view ALREADY_BANNED = "ALREADY_BANNED";
    static constexpr std::string_view ALREADY_IN_ROOM = "ALREADY_IN_ROOM";
    static constexpr std::string_view ALREADY_LOGGED_IN = "ALREADY_LOGGED_IN";
    static constexpr std::string_view ALREADY_OBSERVING = "ALREADY_OBSERVING";
    static constexpr std::string_view ALREADY_SYNCHRONIZED = "ALREADY_SYNCHRONIZED";
    static constexpr std::string_view ALREADY_WATCHING = "ALREADY_WATCHING";
    static constexpr std::string_view ATTR_NOT_FOUND = "ATTR_NOT_FOUND";
    static constexpr std::string_view CLIENT_NOT_FOUND = "CLIENT_NOT_FOUND";
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view EVALUATION_FAILED = "EVALUATION_FAILED";
    static constexpr std::string_view DUPLICATE_VALUE = "DUPLICATE_VALUE";
    static constexpr std::string_view IMMUTABLE = "IMMUTABLE";
    static constexpr std::string_view INVALID_QUALIFIER = "INVALID_QUALIFIER";
    static constexpr std::string_view NAME_NOT_FOUND = "NAME_NOT_FOUND";
    static constexpr std::string_view NAME_EXISTS = "NAME_EXISTS";
    static constexpr std::string_view NOT_ASSIGNED = "NOT_ASSIGNED";
    static constexpr std::string_view NOT_BANNED = "NOT_BANNED";
    static constexpr std::string_view NOT_IN_ROOM = "NOT_IN_ROOM";
    static constexpr std::string_view NOT_LOGGED_IN = "NOT_LOGGED_IN";
    static constexpr std::string_view NOT_OBSERVING = "NOT_OBSERVING";
    static constexpr std::string_view NOT_WATCHING = "NOT_WATCHING";
    static constexpr std::string_view PERMISSION_DENIED = "PERMISSION_DENIED";
    static constexpr std::string_view REMOVED = "REMOVED";
    static constexpr std::string_view ROLE_NOT_FOUND = "ROLE_NOT_FOUND";
    static constexpr std::string_view ROOM_EXISTS = "ROOM_EXISTS";
    static constexpr std::string_view ROOM_FULL = "ROOM_FULL";
    static constexpr std::string_view ROOM_NOT_FOUND = "ROOM_NOT_FOUND";
    static constexpr std::string_view SERVER_ONLY = "SERVER_ONLY";
    // The account manager also fills this in itself for the LOGIN, LOGOFF and CHANGE_PASSWORD
    // events, whose fire methods take no status.
    static constexpr std::string_view SUCCESS = "SUCCESS";
};

}  // namespace syndar
