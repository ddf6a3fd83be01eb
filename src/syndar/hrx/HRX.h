/*
 * Names the ids of the protocol's messages and holds a request as a method with its text
 * arguments. The ids are compile-time views of literals, so constant tables, such as the log's
 * list of secrets, can hold them without copying. Both directions draw on one run of numbers
 * without a repeat, so an id alone tells which way a message travels: u5 goes out and u6 comes in.
 * A new id must therefore be unused in both groups.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace syndar {

/// The id of every message of the protocol, and the base of the request objects that `sendHRXObject` sends.
struct HRX {
    // From client to server.
    static constexpr std::string_view SEND_MESSAGE_TO_ROOMS = "u1";
    static constexpr std::string_view SEND_MESSAGE_TO_CLIENTS = "u2";
    static constexpr std::string_view SET_CLIENT_ATTR = "u3";
    // The log empties argument 1, counted from 0. As with every id listed in SECRETS, the
    // positions there must follow any change in the order of this message's arguments.
    static constexpr std::string_view JOIN_ROOM = "u4";
    static constexpr std::string_view SET_ROOM_ATTR = "u5";
    static constexpr std::string_view LEAVE_ROOM = "u10";
    static constexpr std::string_view CREATE_ACCOUNT = "u11";
    static constexpr std::string_view REMOVE_ACCOUNT = "u12";
    // Two neighbouring arguments, 1 and 2, are emptied for the log; argument 0 stays readable.
    static constexpr std::string_view CHANGE_ACCOUNT_PASSWORD = "u13";
    static constexpr std::string_view LOGIN = "u14";
    static constexpr std::string_view GET_CLIENTCOUNT_SNAPSHOT = "u18";
    static constexpr std::string_view SYNC_TIME = "u19";
    static constexpr std::string_view GET_ROOMLIST_SNAPSHOT = "u21";
    static constexpr std::string_view CREATE_ROOM = "u24";
    static constexpr std::string_view REMOVE_ROOM = "u25";
    static constexpr std::string_view WATCH_FOR_ROOMS = "u26";
    static constexpr std::string_view STOP_WATCHING_FOR_ROOMS = "u27";
    // Here the log empties argument 2, not argument 1 as for JOIN_ROOM and OBSERVE_ROOM.
    static constexpr std::string_view GET_ROOM_SNAPSHOT = "u55";
    static constexpr std::string_view SEND_MESSAGE_TO_SERVER = "u57";
    static constexpr std::string_view OBSERVE_ROOM = "u58";
    static constexpr std::string_view STOP_OBSERVING_ROOM = "u61";
    static constexpr std::string_view SET_ROOM_UPDATE_LEVELS = "u64";
    static constexpr std::string_view CLIENT_HELLO = "u65";
    static constexpr std::string_view REMOVE_ROOM_ATTR = "u67";
    static constexpr std::string_view REMOVE_CLIENT_ATTR = "u69";
    // From argument 2 on, the log keeps the key of each key and value pair and drops the value, so
    // a reader can still see which values were passed.
    static constexpr std::string_view SEND_ROOMMODULE_MESSAGE = "u70";
    static constexpr std::string_view SEND_SERVERMODULE_MESSAGE = "u71";
    static constexpr std::string_view TERMINATE_SESSION = "u83";
    static constexpr std::string_view LOGOFF = "u86";
    static constexpr std::string_view GET_CLIENTLIST_SNAPSHOT = "u91";
    static constexpr std::string_view WATCH_FOR_CLIENTS = "u92";
    static constexpr std::string_view STOP_WATCHING_FOR_CLIENTS = "u93";
    static constexpr std::string_view GET_CLIENT_SNAPSHOT = "u94";
    static constexpr std::string_view OBSERVE_CLIENT = "u95";
    static constexpr std::string_view STOP_OBSERVING_CLIENT = "u96";
    // The list has no snapshot id of its own for accounts: onAccountListUpdate takes an
    // ACCOUNT_LIST_UPDATE with a request id as the snapshot.
    static constexpr std::string_view GET_ACCOUNTLIST_SNAPSHOT = "u97";
    static constexpr std::string_view WATCH_FOR_ACCOUNTS = "u98";
    static constexpr std::string_view STOP_WATCHING_FOR_ACCOUNTS = "u99";
    static constexpr std::string_view GET_ACCOUNT_SNAPSHOT = "u100";
    static constexpr std::string_view OBSERVE_ACCOUNT = "u121";
    static constexpr std::string_view STOP_OBSERVING_ACCOUNT = "u122";
    static constexpr std::string_view ADD_ROLE = "u133";
    static constexpr std::string_view REMOVE_ROLE = "u135";
    static constexpr std::string_view BAN = "u137";
    static constexpr std::string_view UNBAN = "u139";
    static constexpr std::string_view GET_BANNED_LIST_SNAPSHOT = "u141";
    static constexpr std::string_view WATCH_FOR_BANNED_ADDRESSES = "u143";
    static constexpr std::string_view STOP_WATCHING_FOR_BANNED_ADDRESSES = "u145";
    static constexpr std::string_view KICK_CLIENT = "u149";
    static constexpr std::string_view GET_SERVERMODULELIST_SNAPSHOT = "u151";
    static constexpr std::string_view CLEAR_MODULE_CACHE = "u153";
    static constexpr std::string_view GET_HRX_STATS_SNAPSHOT = "u154";
    static constexpr std::string_view RESET_HRX_STATS = "u157";
    static constexpr std::string_view WATCH_FOR_PROCESSED_HRXS = "u159";
    static constexpr std::string_view STOP_WATCHING_FOR_PROCESSED_HRXS = "u162";
    static constexpr std::string_view GET_NODELIST_SNAPSHOT = "u165";
    static constexpr std::string_view GET_GATEWAYS_SNAPSHOT = "u167";

    // From server to client.
    static constexpr std::string_view JOINED_ROOM = "u6";
    // Arguments 0 to 3 stay readable in the log, and everything from argument 4 on is emptied,
    // however many there are.
    static constexpr std::string_view RECEIVE_MESSAGE = "u7";
    static constexpr std::string_view CLIENT_ATTR_UPDATE = "u8";
    static constexpr std::string_view ROOM_ATTR_UPDATE = "u9";
    static constexpr std::string_view CLIENT_METADATA = "u29";
    static constexpr std::string_view CREATE_ROOM_RESULT = "u32";
    static constexpr std::string_view REMOVE_ROOM_RESULT = "u33";
    static constexpr std::string_view CLIENTCOUNT_SNAPSHOT = "u34";
    static constexpr std::string_view CLIENT_ADDED_TO_ROOM = "u36";
    static constexpr std::string_view CLIENT_REMOVED_FROM_ROOM = "u37";
    static constexpr std::string_view ROOMLIST_SNAPSHOT = "u38";
    static constexpr std::string_view ROOM_ADDED = "u39";
    static constexpr std::string_view ROOM_REMOVED = "u40";
    static constexpr std::string_view WATCH_FOR_ROOMS_RESULT = "u42";
    static constexpr std::string_view STOP_WATCHING_FOR_ROOMS_RESULT = "u43";
    static constexpr std::string_view LEFT_ROOM = "u44";
    // Carries a user id and a status. It is dispatched by the account, if held, and then by the
    // manager, whereas ACCOUNT_PASSWORD_CHANGED has no arguments and concerns this client's own
    // account.
    static constexpr std::string_view CHANGE_ACCOUNT_PASSWORD_RESULT = "u46";
    static constexpr std::string_view CREATE_ACCOUNT_RESULT = "u47";
    static constexpr std::string_view REMOVE_ACCOUNT_RESULT = "u48";
    // Carries a user id and a status, and only leads to an event. The account is tied to a client
    // by LOGGED_IN, not by this result.
    static constexpr std::string_view LOGIN_RESULT = "u49";
    static constexpr std::string_view SERVER_TIME_UPDATE = "u50";
    static constexpr std::string_view ROOM_SNAPSHOT = "u54";
    static constexpr std::string_view OBSERVED_ROOM = "u59";
    static constexpr std::string_view GET_ROOM_SNAPSHOT_RESULT = "u60";
    static constexpr std::string_view STOPPED_OBSERVING_ROOM = "u62";
    static constexpr std::string_view CLIENT_READY = "u63";
    // Argument 1 is emptied before the message may be logged.
    static constexpr std::string_view SERVER_HELLO = "u66";
    static constexpr std::string_view JOIN_ROOM_RESULT = "u72";
    static constexpr std::string_view SET_CLIENT_ATTR_RESULT = "u73";
    static constexpr std::string_view SET_ROOM_ATTR_RESULT = "u74";
    static constexpr std::string_view GET_CLIENTCOUNT_SNAPSHOT_RESULT = "u75";
    static constexpr std::string_view LEAVE_ROOM_RESULT = "u76";
    static constexpr std::string_view OBSERVE_ROOM_RESULT = "u77";
    static constexpr std::string_view STOP_OBSERVING_ROOM_RESULT = "u78";
    static constexpr std::string_view ROOM_ATTR_REMOVED = "u79";
    static constexpr std::string_view REMOVE_ROOM_ATTR_RESULT = "u80";
    static constexpr std::string_view CLIENT_ATTR_REMOVED = "u81";
    static constexpr std::string_view REMOVE_CLIENT_ATTR_RESULT = "u82";
    static constexpr std::string_view SESSION_TERMINATED = "u84";
    static constexpr std::string_view SESSION_NOT_FOUND = "u85";
    static constexpr std::string_view LOGOFF_RESULT = "u87";
    // Carries a client id and a user id, then optionally one more value and a list of any length,
    // all of which go into the client manifest that the account is synchronized with.
    static constexpr std::string_view LOGGED_IN = "u88";
    // Carries the client id before the user id. The number is also spelt out in the error text of
    // onLoggedOff, so the two must change together.
    static constexpr std::string_view LOGGED_OFF = "u89";
    static constexpr std::string_view ACCOUNT_PASSWORD_CHANGED = "u90";
    static constexpr std::string_view CLIENTLIST_SNAPSHOT = "u101";
    static constexpr std::string_view CLIENT_ADDED_TO_SERVER = "u102";
    static constexpr std::string_view CLIENT_REMOVED_FROM_SERVER = "u103";
    static constexpr std::string_view CLIENT_SNAPSHOT = "u104";
    static constexpr std::string_view OBSERVE_CLIENT_RESULT = "u105";
    static constexpr std::string_view STOP_OBSERVING_CLIENT_RESULT = "u106";
    static constexpr std::string_view WATCH_FOR_CLIENTS_RESULT = "u107";
    static constexpr std::string_view STOP_WATCHING_FOR_CLIENTS_RESULT = "u108";
    // Success sets the manager's watching flag; the accounts themselves arrive through
    // ACCOUNT_ADDED and ACCOUNT_LIST_UPDATE.
    static constexpr std::string_view WATCH_FOR_ACCOUNTS_RESULT = "u109";
    // Success clears the watching flag and also removes all watched accounts, so no stale list is
    // left behind.
    static constexpr std::string_view STOP_WATCHING_FOR_ACCOUNTS_RESULT = "u110";
    static constexpr std::string_view ACCOUNT_ADDED = "u111";
    // One message covers both a watched and an observed account; its handler removes the account
    // from either set but fires a single event.
    static constexpr std::string_view ACCOUNT_REMOVED = "u112";
    static constexpr std::string_view JOINED_ROOM_ADDED_TO_CLIENT = "u113";
    static constexpr std::string_view JOINED_ROOM_REMOVED_FROM_CLIENT = "u114";
    static constexpr std::string_view GET_CLIENT_SNAPSHOT_RESULT = "u115";
    static constexpr std::string_view GET_ACCOUNT_SNAPSHOT_RESULT = "u116";
    static constexpr std::string_view OBSERVED_ROOM_ADDED_TO_CLIENT = "u117";
    static constexpr std::string_view OBSERVED_ROOM_REMOVED_FROM_CLIENT = "u118";
    static constexpr std::string_view CLIENT_OBSERVED = "u119";
    static constexpr std::string_view STOPPED_OBSERVING_CLIENT = "u120";
    // Reports a status and leaves the set of observed accounts as it is. ACCOUNT_OBSERVED is what
    // adds an account to that set.
    static constexpr std::string_view OBSERVE_ACCOUNT_RESULT = "u123";
    static constexpr std::string_view ACCOUNT_OBSERVED = "u124";
    static constexpr std::string_view STOP_OBSERVING_ACCOUNT_RESULT = "u125";
    // Takes the account out of the observed set, which STOP_OBSERVING_ACCOUNT_RESULT does not do.
    static constexpr std::string_view STOPPED_OBSERVING_ACCOUNT = "u126";
    // Serves two purposes, told apart by argument 0: an empty request id means the list of watched
    // accounts, and any other value means the answer to a snapshot request.
    static constexpr std::string_view ACCOUNT_LIST_UPDATE = "u127";
    static constexpr std::string_view UPDATE_LEVELS_UPDATE = "u128";
    static constexpr std::string_view CLIENT_OBSERVED_ROOM = "u129";
    static constexpr std::string_view CLIENT_STOPPED_OBSERVING_ROOM = "u130";
    static constexpr std::string_view ROOM_OCCUPANTCOUNT_UPDATE = "u131";
    static constexpr std::string_view ROOM_OBSERVERCOUNT_UPDATE = "u132";
    // Carries a user id, a role and a status, one argument more than the other account results
    // that name a user. REMOVE_ROLE_RESULT has the same form.
    static constexpr std::string_view ADD_ROLE_RESULT = "u134";
    static constexpr std::string_view REMOVE_ROLE_RESULT = "u136";
    static constexpr std::string_view BAN_RESULT = "u138";
    static constexpr std::string_view UNBAN_RESULT = "u140";
    static constexpr std::string_view BANNED_LIST_SNAPSHOT = "u142";
    static constexpr std::string_view WATCH_FOR_BANNED_ADDRESSES_RESULT = "u144";
    static constexpr std::string_view STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT = "u146";
    static constexpr std::string_view BANNED_ADDRESS_ADDED = "u147";
    static constexpr std::string_view BANNED_ADDRESS_REMOVED = "u148";
    static constexpr std::string_view KICK_CLIENT_RESULT = "u150";
    static constexpr std::string_view SERVERMODULELIST_SNAPSHOT = "u152";
    static constexpr std::string_view GET_HRX_STATS_SNAPSHOT_RESULT = "u155";
    static constexpr std::string_view HRX_STATS_SNAPSHOT = "u156";
    static constexpr std::string_view RESET_HRX_STATS_RESULT = "u158";
    static constexpr std::string_view WATCH_FOR_PROCESSED_HRXS_RESULT = "u160";
    // Only argument 6 is emptied for the log, whereas HRX_STATS_SNAPSHOT loses everything from
    // argument 4 on.
    static constexpr std::string_view PROCESSED_HRX_ADDED = "u161";
    static constexpr std::string_view STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT = "u163";
    static constexpr std::string_view CONNECTION_REFUSED = "u164";
    static constexpr std::string_view NODELIST_SNAPSHOT = "u166";
    static constexpr std::string_view GATEWAYS_SNAPSHOT = "u168";

    // Copies the method, so the caller's view need not outlive the call. The defaults let a
    // derived request start out empty and fill in both fields afterwards.
    explicit HRX(std::string_view method = {}, std::vector<std::string> args = {})
        : method(method), args(std::move(args)) {}

    /// Whether `name` has the form of an id, as opposed to the name of an application's message.
    [[nodiscard]] static constexpr bool isID(std::string_view name) {
        // The size test rejects a bare "u", for which the digit search would find nothing wrong.
        // "u7" passes and "user1" fails at its "s". Only the form counts: "u999" passes although
        // no constant has that value, so an application should not give its own messages such
        // names.
        return name.size() > 1 && name.front() == 'u' && name.find_first_not_of("0123456789", 1) == name.npos;
    }

    // Together with args this is all that code holding a plain HRX can reach. The struct has no
    // virtual members, so a derived request has to put what it wants sent into these two fields.
    std::string method;
    // Positions carry the meaning, since the arguments have no names here.
    std::vector<std::string> args;
};

}  // namespace syndar
