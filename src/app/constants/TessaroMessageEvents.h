/*
 * Gathers the strings by which incoming messages are recognised, outgoing ones labelled and
 * analytics events reported. They are compile-time views of literals, so `==` compares their
 * letters and no memory is allocated. Changing a value here without changing the other side breaks
 * the match, while renaming a constant affects this program alone.
 */
#pragma once

#include <string_view>

namespace tessaro {

/// The names that the app shares with the game server's modules and the analytics service. They are matched exactly.
struct TessaroMessageEvents {
    // The server's answers and pushes.
    static constexpr std::string_view MESSAGE_TYPE_SEARCH_FOR_EMAIL_ADDRESS = "MESSAGE_searchForEmailAddress";
    static constexpr std::string_view MESSAGE_TYPE_ACCOUNT_CREATED_ON_SERVER = "MESSAGE_accountCreatedOnServer";
    // The constant speaks of joining and its value of creating; what travels is the value, so
    // search logs for that.
    static constexpr std::string_view MESSAGE_TYPE_ROOM_COULD_NOT_BE_JOINED = "MESSAGE_roomCouldNotBeCreated";
    static constexpr std::string_view MESSAGE_TYPE_ROOM_JOIN_RESULT = "MESSAGE_joinRoomResult";
    static constexpr std::string_view MESSAGE_TYPE_RECEIVED_LIST_OF_GAMES = "MESSAGE_receivedListOfGames";
    static constexpr std::string_view MESSAGE_TYPE_GAME_UPDATE_FOR_GAME_LIST_EVENT =
        "MESSAGE_gameUpdateForGameListEvent";
    static constexpr std::string_view MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_UPDATE_EVENT =
        "MESSAGE_gameCurrentlyViewedUpdateEvent";
    static constexpr std::string_view MESSAGE_TYPE_GAME_CURRENTLY_VIEWED_CHAT_EVENT =
        "MESSAGE_gameCurrentlyViewedChatEvent";
    static constexpr std::string_view MESSAGE_TYPE_RECEIVED_HIGHSCORES = "HIGH_SCORE_LIST_RECIEVED";
    static constexpr std::string_view MESSAGE_TYPE_CHECK_USER_CAN_LOGIN = "MESSAGE_typeCheckUserCanLogin";
    static constexpr std::string_view MESSAGE_TYPE_USER_LOGGED_IN_ELSE_WHERE = "MESSAGE_UserLoggedInElseWhere";
    // Equal in value to the constant above, so one incoming message matches both. Handling both
    // names separately would handle the same message twice.
    static constexpr std::string_view USER_LOGGED_IN_ELSEWHERE = "MESSAGE_UserLoggedInElseWhere";
    static constexpr std::string_view MESSAGE_TYPE_FACEBOOK_FRIENDS_LIST_VALIDATED =
        "MESSAGE_facebookFriendsListValidated";

    // What the app sends to a game room.
    static constexpr std::string_view MESSAGE_TYPE_SEND_TURN = "MSG_TURN";
    static constexpr std::string_view MESSAGE_TYPE_SEND_CHAT = "MSG_CHAT";
    // Lacks the "MSG_" prefix of the other two, so a test for that prefix would miss it.
    static constexpr std::string_view MESSAGE_TYPE_SEND_CANCEL = "CANCEL";

    // Analytics events.
    static constexpr std::string_view FLURRY_EVENT_ADVERTSFAILURE = "iAds Adverts: Failed To Display";
    static constexpr std::string_view FLURRY_EVENT_ADVERTSSUCCESSFUL = "iAds Adverts: Successful Display";
    // Reported to analytics, and unrelated to the similarly named server message
    // USER_LOGGED_IN_ELSEWHERE.
    static constexpr std::string_view USER_LOGGED_IN = "User Event: User logged in";
};

}  // namespace tessaro
