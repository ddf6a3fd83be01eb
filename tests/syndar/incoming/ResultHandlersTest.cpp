/*
 * Checks what a result frame from the server turns into: which events, on which objects and in
 * which order, and what is written to the log. The fixture records the result events of three
 * managers and of one room, client and account, each line starting with the name of its source.
 * eventsOf() sends one frame and returns the recorded lines, leaving in the log just what that
 * frame wrote. Two tables use this, one for the common pattern and one for the handlers that
 * differ from it. The last test looks at the data that the events carry.
 */
#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

/// Records every result event of the managers, and of the room "r", the client "7" and the account "ann".
class Results : public MirrorFixture {
protected:
    Results() {
        // The room, the client and its account must exist before the sources are listed, because
        // their addresses are taken there.
        const auto room = enter("r");
        const auto client = addOccupant("r", "7", "ann");
        // The trailing space belongs to the prefix: "room " and JOIN_RESULT give the line "room
        // JOIN_RESULT".
        const std::pair<std::string, platform::EventDispatcher*> sources[] = {
            {"rooms ", &rooms},    {"clients ", &clients},    {"accounts ", &accounts},
            {"room ", room.get()}, {"client ", client.get()}, {"account ", client->getAccount().get()},
        };
        // Every source is recorded for all these types, even those it is not expected to dispatch,
        // so an event on the wrong object shows up as an extra line.
        for (const auto& [name, source] : sources) {
            record(name, *source, AttributeEvent::SET_RESULT, AttributeEvent::DELETE_RESULT, RoomEvent::JOIN_RESULT,
                   RoomEvent::LEAVE_RESULT, RoomManagerEvent::CREATE_ROOM_RESULT, RoomManagerEvent::REMOVE_ROOM_RESULT,
                   RoomManagerEvent::WATCH_FOR_ROOMS_RESULT, RoomManagerEvent::STOP_WATCHING_FOR_ROOMS_RESULT,
                   AccountEvent::LOGIN_RESULT, AccountEvent::LOGOFF_RESULT, AccountEvent::CHANGE_PASSWORD_RESULT,
                   AccountEvent::ADD_ROLE_RESULT, AccountEvent::REMOVE_ROLE_RESULT,
                   AccountManagerEvent::CREATE_ACCOUNT_RESULT, AccountManagerEvent::REMOVE_ACCOUNT_RESULT,
                   AccountManagerEvent::WATCH_FOR_ACCOUNTS_RESULT,
                   AccountManagerEvent::STOP_WATCHING_FOR_ACCOUNTS_RESULT, ClientManagerEvent::WATCH_FOR_CLIENTS_RESULT,
                   ClientManagerEvent::STOP_WATCHING_FOR_CLIENTS_RESULT, ClientManagerEvent::KICK_RESULT,
                   ClientManagerEvent::BAN_RESULT, ClientManagerEvent::UNBAN_RESULT,
                   ClientManagerEvent::WATCH_FOR_BANNED_ADDRESSES_RESULT,
                   ClientManagerEvent::STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT);
        }
        // The two observation results exist under the same names in three event classes, and a
        // recorded line would not tell them apart. So each source is recorded for just one class,
        // which E is deduced from.
        const auto recordObservation = [this]<class E>(const std::string& name, platform::EventDispatcher& source,
                                                       platform::EventType<E> result) {
            record(name, source, result, E::STOP_OBSERVING_RESULT);
        };
        recordObservation("rooms ", rooms, RoomEvent::OBSERVE_RESULT);
        recordObservation("room ", *room, RoomEvent::OBSERVE_RESULT);
        recordObservation("clients ", clients, ClientEvent::OBSERVE_RESULT);
        recordObservation("client ", *client, ClientEvent::OBSERVE_RESULT);
        recordObservation("accounts ", accounts, AccountEvent::OBSERVE_RESULT);
        recordObservation("account ", *client->getAccount(), AccountEvent::OBSERVE_RESULT);
    }

    Texts eventsOf(const Frame& frame) {
        // Drops lines of earlier frames, so that a later takeLog() returns what this frame caused.
        takeLog();
        receive(frame);
        return takeEvents();
    }
};

TEST_F(Results, AnExpectedStatusIsDispatchedAndAnyOtherOnlyLogged) {
    // The events are compared in order, and the order differs: for u72 the manager comes before
    // the room, for u87 the account before its manager. The warning is the end of the expected
    // line as it stands, with "{}" as the status that is sent further down, not as a place to be
    // filled in.
    const struct {
        Frame frame;
        Texts events;
        std::string warning;
    } cases[] = {
        {{"u72", "r", "ROOM_FULL"}, {"rooms JOIN_RESULT", "room JOIN_RESULT"}, "u72. Room ID: [r], status: [{}]."},
        {{"u76", "r", "NOT_IN_ROOM"}, {"rooms LEAVE_RESULT", "room LEAVE_RESULT"}, "u76. Room ID: [r]. Status: [{}]."},
        {{"u77", "r", "ALREADY_OBSERVING"},
         {"rooms OBSERVE_RESULT", "room OBSERVE_RESULT"},
         "u77. Room ID: [r], status: {}."},
        {{"u78", "r", "NOT_OBSERVING"},
         {"rooms STOP_OBSERVING_RESULT", "room STOP_OBSERVING_RESULT"},
         "u78. Room ID: [r], status: {}."},
        {{"u32", "r", "ROOM_EXISTS"}, {"rooms CREATE_ROOM_RESULT"}, "u32. Room ID: [r], status: [{}]."},
        {{"u43", "q", "false", "NOT_WATCHING"},
         {"rooms STOP_WATCHING_FOR_ROOMS_RESULT"},
         "u43. Room ID Qualifier: [q], recursive: [false], status: [{}]."},
        {{"u73", "", "7", "ann", "n", "12", "IMMUTABLE"}, {"account SET_RESULT"}, "received for u73: {}"},
        {{"u82", "", "7", "ann", "n", "4", "ATTR_NOT_FOUND"}, {"client DELETE_RESULT"}, "received for u82: {}"},
        {{"u74", "r", "n", "SERVER_ONLY"}, {"room SET_RESULT"}, "received for u74: {}"},
        {{"u80", "r", "n", "ATTR_NOT_FOUND"}, {"room DELETE_RESULT"}, "received for u80: {}"},
        {{"u49", "ann", "AUTHORIZATION_FAILED"}, {"accounts LOGIN_RESULT"}, "u49. Account: [ann], status: [{}]."},
        {{"u87", "ann", "NOT_LOGGED_IN"}, {"account LOGOFF_RESULT", "accounts LOGOFF_RESULT"}, "received for u87: {}"},
        {{"u47", "ann", "ACCOUNT_EXISTS"}, {"accounts CREATE_ACCOUNT_RESULT"}, "u47. Account: [ann], status: [{}]."},
        {{"u48", "ann", "ACCOUNT_NOT_FOUND"}, {"accounts REMOVE_ACCOUNT_RESULT"}, "u48. Account: [ann], status: [{}]."},
        {{"u109", "ALREADY_WATCHING"}, {"accounts WATCH_FOR_ACCOUNTS_RESULT"}, "u109.Status: [{}]."},
        {{"u110", "NOT_WATCHING"}, {"accounts STOP_WATCHING_FOR_ACCOUNTS_RESULT"}, "u110.Status: [{}]."},
        {{"u123", "ann", "ALREADY_OBSERVING"},
         {"accounts OBSERVE_RESULT", "account OBSERVE_RESULT"},
         "u123. User ID: [ann], status: [{}]."},
        {{"u125", "ann", "NOT_OBSERVING"},
         {"accounts STOP_OBSERVING_RESULT", "account STOP_OBSERVING_RESULT"},
         "u125. User ID: [ann], status: [{}]."},
        {{"u134", "ann", "M", "ALREADY_ASSIGNED"},
         {"accounts ADD_ROLE_RESULT", "account ADD_ROLE_RESULT"},
         "u134. User ID: [ann], role: [M], status: [{}]."},
        {{"u136", "ann", "M", "NOT_ASSIGNED"},
         {"accounts REMOVE_ROLE_RESULT", "account REMOVE_ROLE_RESULT"},
         "u136. User ID: [ann], role: [M], status: [{}]."},
        {{"u105", "7", "PERMISSION_DENIED"},
         {"clients OBSERVE_RESULT", "client OBSERVE_RESULT"},
         "u105. Client ID: [7], status: [{}]."},
        {{"u106", "7", "NOT_OBSERVING"},
         {"clients STOP_OBSERVING_RESULT", "client STOP_OBSERVING_RESULT"},
         "u106. Client ID: [7], status: [{}]."},
        {{"u107", "ALREADY_WATCHING"}, {"clients WATCH_FOR_CLIENTS_RESULT"}, "u107.Status: [{}]."},
        {{"u108", "NOT_WATCHING"}, {"clients STOP_WATCHING_FOR_CLIENTS_RESULT"}, "u108.Status: [{}]."},
        {{"u138", "a", "7", "ALREADY_BANNED"},
         {"clients BAN_RESULT"},
         "u138. Address: [a], clientID: [7], status: [{}]."},
        {{"u140", "a", "NOT_BANNED"}, {"clients UNBAN_RESULT"}, "u140. Address: [a], status: [{}]."},
        {{"u150", "7", "CLIENT_NOT_FOUND"}, {"clients KICK_RESULT"}, "u150: [{}]."},
        {{"u144", "PERMISSION_DENIED"}, {"clients WATCH_FOR_BANNED_ADDRESSES_RESULT"}, "u144: [{}]."},
        {{"u146", "NOT_WATCHING"}, {"clients STOP_WATCHING_FOR_BANNED_ADDRESSES_RESULT"}, "u146: [{}]."},
    };
    // Copies each case, because the status at the end of the frame is replaced several times.
    for (auto [frame, events, warning] : cases) {
        SCOPED_TRACE(frame.front());
        EXPECT_EQ(eventsOf(frame), events);
        // All of these handlers know "ERROR" besides the status in the table, and must dispatch
        // the same events for it.
        frame.back() = "ERROR";
        EXPECT_EQ(eventsOf(frame), events);

        // Braces, because an argument must not be taken for a place in the warning's form.
        frame.back() = "{}";
        // An unknown status must stop at the log: listeners are told nothing.
        EXPECT_EQ(eventsOf(frame), Texts{});
        EXPECT_THAT(takeLog(), testing::AllOf(testing::StartsWith("WARN: Unrecognized status "),
                                              testing::EndsWith(warning + "\n")));

        // The frame now ends in a known status that follows the unknown one, so a handler that
        // simply read the last argument would dispatch an event here.
        frame.emplace_back("SUCCESS");
        EXPECT_EQ(eventsOf(frame), Texts{}) << "one argument too many";
    }
}

TEST_F(Results, SomeDepartFromThatPattern) {
    // With the status "ODD", u46, u42 and u33 still dispatch their events, unlike the handlers
    // above. The ids "gone", "404" and "nobody" belong to nothing the client knows: the manager
    // alone reports those results, with "null" in the log for the missing client or account, while
    // u74 only leaves a log line.
    const struct {
        Frame frame;
        Texts events;
        std::string line;
    } cases[] = {
        {{"u46", "ann", "ODD"}, {"account CHANGE_PASSWORD_RESULT", "accounts CHANGE_PASSWORD_RESULT"}, "Status: ODD"},
        {{"u42", "q", "true", "ODD"}, {"rooms WATCH_FOR_ROOMS_RESULT"}, "Unrecognized status code for u42."},
        {{"u33", "r", "ODD"}, {"rooms REMOVE_ROOM_RESULT"}, "Unrecognized status code for u33."},
        {{"u33", "r", "ERROR"}, {"rooms REMOVE_ROOM_RESULT"}, "WARN: Server error for room removal attempt: r"},
        {{"u33", "r", "PERMISSION_DENIED"}, {"rooms REMOVE_ROOM_RESULT"}, "INFO: Attempt to remove room [r] failed."},
        {{"u74", "gone", "n", "ODD"}, {}, "no client-side Room object. Room ID [gone]. Attribute: [n]. Status: [ODD]."},
        {{"u72", "gone", "SUCCESS"}, {"rooms JOIN_RESULT"}, "Join result for room [gone]: SUCCESS"},
        {{"u105", "404", "CLIENT_NOT_FOUND"}, {"clients OBSERVE_RESULT"}, "for client: null"},
        {{"u49", "nobody", "ACCOUNT_NOT_FOUND"}, {"accounts LOGIN_RESULT"}, "Account: null"},
    };
    for (const auto& [frame, events, line] : cases) {
        EXPECT_EQ(eventsOf(frame), events) << line;
        // Looks for a part of the log, since a frame may write more than the line of interest.
        EXPECT_THAT(takeLog(), HasSubstr(line));
    }
    // Neither event nor log line: u80 says nothing about an unknown room, where u74 above does,
    // and u73 stays silent for this status although client "7" exists.
    for (const Frame& silent :
         Frames{{"u80", "gone", "n", "SUCCESS"}, {"u73", "", "7", "", "n", "4", "CLIENT_NOT_FOUND"}}) {
        EXPECT_EQ(eventsOf(silent), Texts{});
        EXPECT_EQ(takeLog(), "");
    }
}

TEST_F(Results, CarryWhatTheRequestWasAbout) {
    // Each call starts listening and returns a holder that the event fills later, so all of them
    // must come before the frames are sent.
    const auto created = latest(rooms, RoomManagerEvent::CREATE_ROOM_RESULT);
    const auto banned = latest(clients, ClientManagerEvent::BAN_RESULT);
    const auto observed = latest(clients, ClientEvent::OBSERVE_RESULT);
    const auto role = latest(accounts, AccountEvent::ADD_ROLE_RESULT);
    // Listens on the client itself, whose id is "1", the client named in the u73 frame below.
    const auto set = latest(*clients.self(), AttributeEvent::SET_RESULT);
    for (const Frame& frame : Frames{{"u32", "a.b.c", "SUCCESS"},
                                     {"u138", "10.0.0.1", "7", "SUCCESS"},
                                     {"u105", "404", "ERROR"},
                                     {"u134", "ann", "M", "SUCCESS"},
                                     {"u73", "r", "1", "", "n", "4", "IMMUTABLE"}}) {
        receive(frame);
    }

    EXPECT_EQ(created->value().getRoomID(), "a.b.c");
    // The qualifier is all that stands before the last dot, so "a.b.c" gives "a.b".
    EXPECT_EQ(created->value().getRoomIdQualifier(), "a.b");
    EXPECT_EQ(banned->value().getAddress(), "10.0.0.1");
    EXPECT_EQ(banned->value().getClientID(), "7");
    // No client "404" is known, yet the event still has to tell which id the request was about.
    EXPECT_EQ(observed->value().getClientID(), "404");
    EXPECT_EQ(role->value().getRole(), "M");
    EXPECT_EQ(role->value().getAccount()->getUserID(), "ann");
    // The attribute belongs to the room "r", so its qualified name joins the two: "r" and "n" give
    // "r.n".
    EXPECT_EQ(set->value().getChangedAttr().getQualifiedName(), "r.n");
    EXPECT_EQ(set->value().getStatus(), "IMMUTABLE");
}

}  // namespace
}  // namespace syndar
