/*
 * Gives the fixed strings of the protocol one definition each, in three groups: ids that a module
 * message is aimed at, names on the messages to the app, and statuses of results. Only the values
 * travel, so a constant can be renamed without touching the protocol, but a changed value must
 * change in the app too, letter by letter and with its case.
 */
#pragma once

#include <string_view>

namespace tessaro::server {

/// The modules that the app addresses.
namespace Modules {

// ModuleMessage::target() gives a module's id or a room's as plain text. None of these starts with
// the game_ prefix of room ids, so the two cannot be confused, and a new id must keep to that.
inline constexpr std::string_view USER = "userModule";
inline constexpr std::string_view USER_MANAGER = "UserManager-Static";
inline constexpr std::string_view CREATE_ROOM = "createRoomModule";

}  // namespace Modules

/// The names under which the app hears from them.
namespace Replies {

inline constexpr std::string_view ADDRESS_SEARCH = "MESSAGE_searchForEmailAddress";
inline constexpr std::string_view ACCOUNT_CREATION = "MESSAGE_accountCreatedOnServer";
inline constexpr std::string_view MAY_LOG_IN = "MESSAGE_typeCheckUserCanLogin";
inline constexpr std::string_view LOGGED_IN_ELSEWHERE = "MESSAGE_UserLoggedInElseWhere";
inline constexpr std::string_view FRIENDS_CHECK = "MESSAGE_facebookFriendsListValidated";
inline constexpr std::string_view LEADERBOARD = "HIGH_SCORE_LIST_RECIEVED";
inline constexpr std::string_view GAME_LIST = "MESSAGE_receivedListOfGames";
inline constexpr std::string_view GAME_LIST_UPDATE = "MESSAGE_gameUpdateForGameListEvent";
inline constexpr std::string_view JOIN_RESULT = "MESSAGE_joinRoomResult";
inline constexpr std::string_view JOIN_REFUSAL = "MESSAGE_roomCouldNotBeCreated";
inline constexpr std::string_view GAME_UPDATE = "MESSAGE_gameCurrentlyViewedUpdateEvent";
inline constexpr std::string_view CHAT = "MESSAGE_gameCurrentlyViewedChatEvent";

}  // namespace Replies

/// The statuses of HRX results.
namespace Statuses {

// Here each value is spelled like its constant, unlike the replies above.
inline constexpr std::string_view SUCCESS = "SUCCESS";
inline constexpr std::string_view ACCOUNT_NOT_FOUND = "ACCOUNT_NOT_FOUND";
inline constexpr std::string_view ALREADY_IN_ROOM = "ALREADY_IN_ROOM";
inline constexpr std::string_view ALREADY_LOGGED_IN = "ALREADY_LOGGED_IN";
inline constexpr std::string_view AUTHORIZATION_FAILED = "AUTHORIZATION_FAILED";
inline constexpr std::string_view NOT_IN_ROOM = "NOT_IN_ROOM";
inline constexpr std::string_view NOT_LOGGED_IN = "NOT_LOGGED_IN";
inline constexpr std::string_view PERMISSION_DENIED = "PERMISSION_DENIED";
inline constexpr std::string_view ROOM_NOT_FOUND = "ROOM_NOT_FOUND";

}  // namespace Statuses

}  // namespace tessaro::server
