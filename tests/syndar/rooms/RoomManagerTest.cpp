/*
 * Tests how the room manager keeps its rooms while the client joins, observes, watches and leaves
 * them. The fixture records events of the manager and of the client itself, and recorded() adds
 * those of a single room. Tests act through the manager or send server frames, then compare
 * events, sent frames and the list of rooms. What decides whether a room stays is why it is held:
 * it was asked for and cached, is occupied, is observed, or is on a watched list.
 */
#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

class RoomManagerTest : public MirrorFixture {
protected:
    RoomManagerTest() {
        record("", rooms, RoomManagerEvent::ROOM_ADDED, RoomManagerEvent::ROOM_REMOVED, RoomManagerEvent::ROOM_COUNT);
        record("self ", *clients.self(), ClientEvent::JOIN_ROOM, ClientEvent::LEAVE_ROOM, ClientEvent::OBSERVE_ROOM,
               ClientEvent::STOP_OBSERVING_ROOM);
    }

    // Starts recording a room and throws away all events so far, so that the next comparison
    // begins after the room was entered. It has to be called again for each new Room object.
    std::shared_ptr<Room> recorded(const std::shared_ptr<Room>& room) {
        record("room ", *room, RoomEvent::JOIN, RoomEvent::LEAVE, RoomEvent::OBSERVE, RoomEvent::STOP_OBSERVING,
               RoomEvent::REMOVED, RoomEvent::JOIN_RESULT);
        takeEvents();
        return room;
    }

    // Both texts go into the markup as they are, so they must not contain characters that have a
    // meaning in XML.
    static platform::XmlElement attribute(const std::string& name, const std::string& value) {
        return platform::XmlElement::parse(
            concatenate("<A><ATTRIBUTE><NAME>", name, "</NAME><VALUE>", value, "</VALUE></ATTRIBUTE></A>"));
    }

    static RoomModules modulesOf(const std::string& identifier, const std::string& type) {
        RoomModules modules;
        modules.addModule(identifier, type);
        return modules;
    }
};

TEST_F(RoomManagerTest, ARoomAskedForIsKnownOnlyWhileJoinedAndStaysCached) {
    const auto room = recorded(rooms.joinRoom("a.b.c", "pw", UpdateLevels{}));
    // Must start listening before enter(), which causes the event.
    const auto added = latest(rooms, RoomManagerEvent::ROOM_ADDED);
    // The update levels go out ahead of the join request.
    EXPECT_EQ(takeSent(), (Frames{{"u64", "a.b.c", "1363"}, {"u4", "a.b.c", "pw"}}));
    EXPECT_FALSE(rooms.roomIsKnown("a.b.c"));

    // The server's notice must fill the object that joinRoom() returned, not create a second one.
    EXPECT_EQ(enter("a.b.c"), room);
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_ADDED", "ROOM_COUNT", "room JOIN", "self JOIN_ROOM"}));
    EXPECT_EQ(added->value().getRoomIdQualifier(), "a.b");
    EXPECT_EQ(added->value().getSimpleRoomID(), "c");
    EXPECT_EQ(room->getSyncState(), SynchronizationState::SYNCHRONIZED);
    addOccupant("a.b.c", "7");

    receive({"u44", "a.b.c"});
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_REMOVED", "ROOM_COUNT", "room LEAVE", "self LEAVE_ROOM"}));
    // No longer known, but still cached because it was asked for: the same object remains, without
    // its occupants.
    EXPECT_EQ(rooms.getRoom("a.b.c"), room);
    EXPECT_EQ(room->getOccupantIDs(), Texts{});
    EXPECT_EQ(room->getSyncState(), SynchronizationState::NOT_SYNCHRONIZED);

    rooms.disposeCachedRooms();
    EXPECT_EQ(takeEvents(), Texts{"room REMOVED"});
    // A disposed room has no list at all, whereas a room that was merely left has an empty one.
    EXPECT_EQ(room->getOccupants(), std::nullopt);
    // A disposed room must not send a request any more.
    room->join();
    EXPECT_EQ(takeSent(), Frames{});
}

TEST_F(RoomManagerTest, ARoomThatTheServerChoseAnnouncesItsEndOnce) {
    // Entered without joinRoom(), so nothing caches it and leaving disposes of it at once, with
    // the REMOVED event that the test above sees only after disposeCachedRooms().
    recorded(enter("r"));
    receive({"u44", "r"});
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_REMOVED", "ROOM_COUNT", "room LEAVE", "room REMOVED", "self LEAVE_ROOM"}));

    receive({"u59", "r"});
    recorded(rooms.getRoom("r"));
    receive({"u62", "r"});
    // Repeats the notice for a room that is gone; the events below must still appear only once.
    receive({"u62", "r"});
    EXPECT_EQ(takeEvents(),
              (Texts{"ROOM_REMOVED", "ROOM_COUNT", "room STOP_OBSERVING", "room REMOVED", "self STOP_OBSERVING_ROOM"}));
}

TEST_F(RoomManagerTest, LeavingARoomThatIsAlsoObservedKeepsItAndItsData) {
    const auto room = recorded(enter("r"));
    receive({"u59", "r"});
    addOccupant("r", "7");
    receive({"u44", "r"});

    // There is no ROOM_REMOVED here: observing alone is enough to hold the room and its occupants.
    EXPECT_EQ(takeEvents(), (Texts{"room OBSERVE", "self OBSERVE_ROOM", "room LEAVE", "self LEAVE_ROOM"}));
    EXPECT_TRUE(room->clientIsInRoom("7"));
    // Without an argument the question is about the client itself.
    EXPECT_FALSE(room->clientIsInRoom());
}

TEST_F(RoomManagerTest, ARoomThatIsGoneIsDisposedOfBeforeItsResult) {
    record("", rooms, RoomEvent::JOIN_RESULT);
    recorded(rooms.joinRoom("r"));
    receive({"u72", "r", "ROOM_NOT_FOUND"});
    // Listeners of the result must find the room already gone, so REMOVED comes first.
    EXPECT_EQ(takeEvents(), (Texts{"room REMOVED", "JOIN_RESULT", "room JOIN_RESULT"}));

    // Three ways to learn that a room no longer exists. Each has to end the stay and dispose of
    // the room, though no u44 frame says that the client left.
    for (const Frame& notice : Frames{{"u40", "r"}, {"u33", "r", "SUCCESS"}, {"u76", "r", "ROOM_NOT_FOUND"}}) {
        recorded(enter("r"));
        receive(notice);
        EXPECT_EQ(takeEvents(), (Texts{"ROOM_REMOVED", "ROOM_COUNT", "room LEAVE", "room REMOVED"})) << notice[0];
        EXPECT_EQ(rooms.getRoom("r"), nullptr);
    }
}

TEST_F(RoomManagerTest, WatchedRoomsFollowTheServersLists) {
    enter("games.b");
    receive({"u42", "games", "false", "SUCCESS"});
    // After the third argument come pairs of a qualifier and its room names: "games" with "a|b|c"
    // gives games.a to games.c, the empty qualifier gives "lobby", and an empty list adds nothing.
    // games.b stays first because it was entered earlier.
    receive({"u38", "", "", "true", "games", "a|b|c", "", "lobby", "empty", ""});
    EXPECT_TRUE(rooms.isWatchingQualifier("games"));
    EXPECT_EQ(rooms.getRoomIDs(), (Texts{"games.b", "games.a", "games.c", "lobby"}));

    // A later list replaces the one before for its qualifier: games.a goes, while games.b stays
    // because the client is in it.
    receive({"u38", "", "", "false", "games", "c"});
    receive({"u39", "games.d"});
    EXPECT_EQ(rooms.getRoomIDs(), (Texts{"games.b", "games.c", "lobby", "games.d"}));
    // Counts just the rooms directly under the given qualifier; with an empty one that is "lobby".
    EXPECT_EQ(rooms.getNumRooms(""), 1);

    receive({"u43", "games", "false", "SUCCESS"});
    EXPECT_FALSE(rooms.isWatchingQualifier("games"));
    EXPECT_EQ(rooms.getRoomIDs(), (Texts{"games.b", "lobby"}));
    receive({"u39", "games.e"});
    // The recursive form ends the watch below the empty qualifier too, so games.e and "lobby" go
    // and only the occupied room remains.
    receive({"u43", "", "true", "SUCCESS"});
    EXPECT_EQ(rooms.getRoomIDs(), Texts{"games.b"});
}

TEST_F(RoomManagerTest, SendsItsRequests) {
    // The flags of an attribute become one number in the frame: 4 for the shared n1, 40 for n2,
    // which is persistent and immutable. n2 has no value, so an empty place is left between the
    // separators in "n2||40".
    const auto attributes = platform::XmlElement::parse(
        "<A><ATTRIBUTE><NAME>n1</NAME><VALUE>v1</VALUE><SHARED>true</SHARED></ATTRIBUTE>"
        "<ATTRIBUTE><NAME>n2</NAME><PERSISTENT>true</PERSISTENT><IMMUTABLE>true</IMMUTABLE></ATTRIBUTE></A>");
    // addModule() takes the identifier first, but the frame has the type first: "class|id1".
    auto modules = modulesOf("id1", "class");
    modules.addModule("id2", "script");
    // createRoom() without an id has no room to return yet. Leaving out the qualifier of
    // watchForRooms() asks for all levels ("true"), while an empty one asks for the top level
    // alone ("false").
    expectFrames({
        {[&] { EXPECT_EQ(rooms.createRoom(), nullptr); },
         {"u24", "", "_DIE_ON_EMPTY|true|_MAX_CLIENTS|-1|_PASSWORD|", "", ""}},
        {[&] { rooms.createRoom("new", {"pw", 2, false}, attributes, modules); },
         {"u24", "new", "_DIE_ON_EMPTY|false|_MAX_CLIENTS|2|_PASSWORD|pw", "n1|v1|4|n2||40", "class|id1|script|id2"}},
        {[&] { rooms.observeRoom("r", "pw"); }, {"u58", "r", "pw"}},
        {[&] { rooms.removeRoom("r", "pw"); }, {"u25", "r", "pw"}},
        {[&] { rooms.watchForRooms(); }, {"u26", "", "true"}},
        {[&] { rooms.watchForRooms(""); }, {"u26", "", "false"}},
        {[&] { rooms.stopWatchingForRooms("games"); }, {"u27", "games", "false"}},
        {[&] { rooms.sendMessage("HI", {"a", "b"}); }, {"u1", "HI", "a|b", "false", ""}},
    });
    // The room is cached as soon as its creation is requested, before any answer.
    EXPECT_TRUE(rooms.hasCachedRoom("new"));
}

TEST_F(RoomManagerTest, RefusesWhatTheServerWouldMisread) {
    // These two rooms are needed for the refusals to join or observe a second time.
    enter("in");
    receive({"u59", "seen"});
    // The "|" separates values inside an argument, so it must not get into ids, passwords or
    // attributes. The password "x|_MAX_CLIENTS|9", for instance, would be read as a password "x"
    // followed by a limit of 9 clients.
    expectRefusals({
        {[&] { rooms.joinRoom("a*"); }, "ERROR: [ROOM_MANAGER] Invalid room id supplied to joinRoom(): [a*]."},
        {[&] { rooms.joinRoom("in"); }, "WARN: [ROOM_MANAGER] Room join attempt aborted. Already in room: [in]."},
        {[&] { rooms.joinRoom("r", "a|b"); },
         "ERROR: [ROOM_MANAGER] Invalid room password supplied to joinRoom(): [r]."},
        {[&] { rooms.observeRoom(""); }, "THROWN: Invalid room id supplied to observeRoom(): []."},
        {[&] { rooms.observeRoom("seen"); }, "Already observing room: 'seen'."},
        {[&] { rooms.observeRoom("r", "a|b"); }, "THROWN: Invalid room password supplied to observeRoom(). "},
        {[&] { rooms.removeRoom("a|b"); }, "THROWN: Invalid room id supplied to removeRoom(): [a|b]."},
        {[&] { rooms.sendMessage("", {"r"}); }, "WARN: [ROOM_MANAGER]  sendMessage() failed."},
        {[&] { rooms.createRoom(""); }, "Illegal room id: []. See Validator.isValidResolvedRoomID()."},
        {[&] { rooms.createRoom("new", {.password = "x|_MAX_CLIENTS|9"}); },
         "THROWN: [ROOM_MANAGER] createRoom() failed. Illegal room password. See Validator.isValidPassword().\n"},
        {[&] { rooms.createRoom("new", {}, attribute("a|b", "v")); }, "Illegal room attribute name: [a|b]."},
        {[&] { rooms.createRoom("new", {}, attribute("n", "a|b")); }, "Illegal room attribute value for: [n]."},
        {[&] { rooms.createRoom("new", {}, {}, modulesOf("", "class")); }, "Illegal room module name: []."},
        {[&] { rooms.createRoom("new", {}, {}, modulesOf("id", "a|b")); }, "Illegal room module type: [a|b]."},
    });
    // A refused creation must not leave a room in the cache.
    EXPECT_EQ(rooms.getRoom("new"), nullptr);

    syndar.disconnect();
    EXPECT_EQ(rooms.joinRoom("r"), nullptr);
    EXPECT_THAT(takeLog(), HasSubstr("Connection not open. Request to join room [r] could not be sent."));
}

TEST_F(RoomManagerTest, BuildsTheRegisteredKindOfRoom) {
    struct Lobby : Room {
        using Room::Room;
    };
    // The class is registered for one room id and is used when the room object is built.
    rooms.getRoomClassRegistry().setRoomClass("lobby", roomClass<Lobby>);
    EXPECT_NE(std::dynamic_pointer_cast<Lobby>(enter("lobby")), nullptr);

    // The first room must go before the second enter(), or the existing Lobby object would be
    // found again instead of a new one being built.
    receive({"u44", "lobby"});
    rooms.getRoomClassRegistry().clearRoomClass("lobby");
    EXPECT_EQ(std::dynamic_pointer_cast<Lobby>(enter("lobby")), nullptr);
}

TEST_F(RoomManagerTest, AClosedLinkShutsEveryRoomDown) {
    // Asked for and therefore cached: an ordinary leave would keep this room, but a closed link
    // has to dispose of it as well.
    rooms.joinRoom("r");
    recorded(enter("r"));
    receive({"u42", "games", "false", "SUCCESS"});
    connection->closeFromServer();

    EXPECT_EQ(takeEvents(), (Texts{"ROOM_REMOVED", "ROOM_COUNT", "room LEAVE", "room REMOVED"}));
    EXPECT_EQ(rooms.getRoom("r"), nullptr);
    // The watch ends with the link, so it has to be requested again after a new connection.
    EXPECT_FALSE(rooms.isWatchingQualifier("games"));
}

}  // namespace
}  // namespace syndar
