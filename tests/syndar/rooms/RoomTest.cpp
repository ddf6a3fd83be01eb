#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

class RoomTest : public MirrorFixture {
protected:
    RoomTest() {
        for (const auto type :
             {RoomEvent::ADD_OCCUPANT, RoomEvent::REMOVE_OCCUPANT, RoomEvent::ADD_OBSERVER, RoomEvent::REMOVE_OBSERVER,
              RoomEvent::OCCUPANT_COUNT, RoomEvent::OBSERVER_COUNT, RoomEvent::SYNCHRONIZE,
              RoomEvent::UPDATE_CLIENT_ATTRIBUTE, RoomEvent::DELETE_CLIENT_ATTRIBUTE}) {
            room->addEventListener(type, this, [this](const RoomEvent& event) {
                const std::string detail = event.getStatus().value_or(std::to_string(event.getNumClients()));
                _changes.push_back(concatenate(event.type(), " ", event.getClientID().value_or(detail)));
            });
        }
    }

    Texts takeChanges() { return std::exchange(_changes, {}); }

    std::shared_ptr<Room> room = enter("games.r");

private:
    Texts _changes;
};

TEST_F(RoomTest, SendsItsRequests) {
    receive({"u59", "games.seen"});
    const auto seen = rooms.getRoom("games.seen");
    expectFrames({
        {[&] { room->leave(); }, {"u10", "games.r"}},
        {[&] { room->observe("pw"); }, {"u58", "games.r", "pw"}},
        {[&] { room->remove(); }, {"u25", "games.r", ""}},
        {[&] { room->setUpdateLevels({}); }, {"u64", "games.r", "1363"}},
        {[&] { room->sendMessage("CHAT", true, nullptr, {"hi", 2}); },
         {"u1", "CHAT", "games.r", "true", "", "hi", "2"}},
        {[&] { room->sendModuleMessage("CANCEL"); }, {"u70", "games.r", "CANCEL"}},
        {[&] { room->sendModuleMessage("TURN", {{"move", "<m/>"}}); }, {"u70", "games.r", "TURN", "move|<m/>"}},
        {[&] { seen->join(); }, {"u4", "games.seen", ""}},
        {[&] { seen->stopObserving(); }, {"u61", "games.seen"}},
    });
    syndar.getLog().setLevel("DEBUG");
    expectRefusals({
        {[&] { room->join(); }, "WARN: [ROOM id: games.r]Room join attempt aborted. Already in room."},
        {[&] { room->stopObserving(); }, "Stop-observing-room request ignored. Not observing room."},
        {[&] { seen->join("a|b", UpdateLevels{}); }, "ERROR: [ROOM id: games.seen]Invalid room password"},
        {[&] { seen->leave(); }, "Leave-room request ignored. Not in room."},
    });
}

TEST_F(RoomTest, SettingsTravelAsAttributes) {
    room->setRoomSettings({.password = "pw", .maxClients = 2, .removeOnEmpty = false});
    EXPECT_EQ(takeSent(), (Frames{{"u5", "games.r", "_MAX_CLIENTS", "2", "4"},
                                  {"u5", "games.r", "_PASSWORD", "pw", "4"},
                                  {"u5", "games.r", "_DIE_ON_EMPTY", "false", "4"}}));
    EXPECT_EQ(room->getRoomSettings()->removeOnEmpty, std::nullopt);

    receive({"u54", "", "games.r", "0", "0", "_MAX_CLIENTS|2|_PASSWORD|pw|_DIE_ON_EMPTY|false"});
    EXPECT_EQ(room->getRoomSettings()->serialize(), "_DIE_ON_EMPTY|false|_MAX_CLIENTS|2|_PASSWORD|");
}

TEST_F(RoomTest, AManifestAddsInWireOrderAndThenRemoves) {
    reportLevels("games.r", UpdateLevels().toInt());
    addOccupant("games.r", "B");
    addOccupant("games.r", "C");
    receive({"u9", "games.r", "", "stale", "1"});
    takeChanges();

    receive({"u54", "", "games.r", "9", "9", "topic|cards", "A", "ann", "0", "coins|5|12", "seat|1|4", "", "",
             "0",   "", "",        "B", "",  "0",           "",  ""});

    EXPECT_EQ(takeChanges(), (Texts{"OCCUPANT_COUNT 3", "ADD_OCCUPANT A", "OCCUPANT_COUNT 2", "REMOVE_OCCUPANT C",
                                    "SYNCHRONIZE SUCCESS"}));
    EXPECT_EQ(room->getOccupantIDs(), (Texts{"A", "B"}));
    EXPECT_EQ(room->getNumOccupants(), 2);
    EXPECT_EQ(room->getAttributes(), (AttributeMap{{"topic", "cards"}}));
    EXPECT_EQ(room->getSyncState(), SynchronizationState::SYNCHRONIZED);
    EXPECT_EQ(room->getClient("A")->getAttribute("seat", "games.r"), "1");
    EXPECT_EQ(room->getClient("A")->getAccount()->getAttribute("coins"), "5");
}

TEST_F(RoomTest, AManifestStopsWhenAListenerClosesTheLink) {
    room->addEventListener(RoomEvent::ADD_OCCUPANT, this, [&] { syndar.disconnect(); });
    receive({"u54", "", "games.r", "2", "0", "", "A", "", "0", "", "", "B", "", "0", "", ""});

    EXPECT_EQ(takeChanges(), (Texts{"OCCUPANT_COUNT 1", "ADD_OCCUPANT A"}));
    EXPECT_EQ(clients.getInternalClient("B"), nullptr);
}

TEST_F(RoomTest, AListenerThatThrowsDoesNotLeaveItSynchronizing) {
    room->addEventListener(RoomEvent::ADD_OCCUPANT, this, [] { throw Error("broken listener"); });
    receive({"u54", "", "games.r", "1", "0", "", "A", "", "0", "", ""});
    EXPECT_EQ(room->getSyncState(), SynchronizationState::SYNCHRONIZED);
}

TEST_F(RoomTest, CountsFollowTheUpdateLevels) {
    receive({"u131", "games.r", "5"});
    EXPECT_THAT(takeLog(), HasSubstr("Received a room occupant count update (u131), but update levels are unknown"));

    reportLevels("games.r", UpdateLevels::FLAG_OCCUPANT_COUNT | UpdateLevels::FLAG_OBSERVER_LIST);
    receive({"u54", "", "games.r", "4", "7"});
    receive({"u131", "games.r", "5"});
    receive({"u132", "games.r", "6"});
    EXPECT_EQ(takeChanges(), (Texts{"OCCUPANT_COUNT 4", "SYNCHRONIZE SUCCESS", "OCCUPANT_COUNT 5"}));
    EXPECT_EQ(room->getNumOccupants(), 5);
    EXPECT_EQ(room->getNumObservers(), 0);

    reportLevels("games.r", UpdateLevels::FLAG_OBSERVER_COUNT);
    receive({"u132", "games.r", "6"});
    EXPECT_EQ(room->getNumObservers(), 6);
    EXPECT_EQ(room->getNumOccupants(), 0);
    EXPECT_THAT(
        takeLog(),
        HasSubstr(
            "WARN: [ROOM id: games.r] getNumOccupants() called, but no occupant count is available. To enable occupant "
            "count, turn on occupant list updates or occupant count updates via the Room's setUpdateLevels() method."));
}

TEST_F(RoomTest, NewLevelsDropWhatIsNoLongerKeptUpToDate) {
    receive({"u54", "", "games.r", "1", "1", "topic|cards", "A", "", "0", "", "", "B", "", "1", "", ""});
    takeChanges();

    receive({"u128", "1363", "games.r"});
    EXPECT_EQ(takeChanges(), (Texts{"OBSERVER_COUNT 0", "REMOVE_OBSERVER B"}));
    EXPECT_EQ(room->getAttribute("topic"), "cards");

    receive({"u128", "0", "games.r"});
    EXPECT_EQ(takeChanges(), (Texts{"OCCUPANT_COUNT 0", "REMOVE_OCCUPANT A"}));
    EXPECT_EQ(room->getAttribute("topic"), std::nullopt);
}

TEST_F(RoomTest, PassesOnAMembersAttributesOnceUntilItIsNoMemberAtAll) {
    addOccupant("games.r", "A");
    receive({"u129", "games.r", "A", "", "", ""});
    takeChanges();

    receive({"u8", "", "A", "", "hat", "red", "4"});
    receive({"u37", "games.r", "A"});
    receive({"u81", "", "A", "", "hat", "4"});
    receive({"u130", "games.r", "A"});
    receive({"u8", "", "A", "", "hat", "blue", "4"});
    receive({"u37", "games.r", "A"});

    EXPECT_EQ(takeChanges(), (Texts{"UPDATE_CLIENT_ATTRIBUTE A", "OCCUPANT_COUNT 0", "REMOVE_OCCUPANT A",
                                    "DELETE_CLIENT_ATTRIBUTE A", "OBSERVER_COUNT 0", "REMOVE_OBSERVER A"}));
}

TEST_F(RoomTest, ItsListenersHearOnlyItsOwnMessages) {
    const auto other = enter("games.other");
    Texts heard;
    const ListenerFunction listener(this, [&](const Message& message) { heard.push_back(message[0]); });
    room->addMessageListener("CHAT", listener);
    EXPECT_TRUE(room->hasMessageListener("CHAT", listener));
    EXPECT_FALSE(other->hasMessageListener("CHAT", listener));

    receive({"u7", "CHAT", "1", "", "games.other", "elsewhere"});
    receive({"u7", "CHAT", "1", "", "games.r", "here"});
    room->removeMessageListener("CHAT", listener);
    receive({"u7", "CHAT", "1", "", "games.r", "too late"});
    EXPECT_EQ(heard, Texts{"here"});
}

}  // namespace
}  // namespace syndar
