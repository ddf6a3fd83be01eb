/*
 * Feeds application messages to the message manager and checks which listeners hear them. The
 * fixture enters three rooms, and listen() registers listeners that append one line per delivery
 * to the shared list `heard`. Tests push frames in with receive() and then compare that list or
 * the log, both of which gather entries until they are taken. The remaining tests cover a listener
 * that refuses its arguments, a message named like a core one, and the core handlers after a
 * reconnection.
 */
#include "support/syndar/SyndarFixture.h"
#include "syndar/MessageManager.h"
#include "syndar/clients/IClient.h"
#include "syndar/incoming/CoreMessageListener.h"
#include "syndar/rooms/Room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

namespace syndar {
namespace {

using support::Frame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ApplicationMessagesTest : public support::SyndarFixture {
protected:
    ApplicationMessagesTest() {
        // A message for a room the client does not know is dropped with a warning, so the rooms
        // must exist before a test sends to them.
        for (const auto* roomID : {"games.7", "games.old.7", "lobby"}) {
            receive({"u6", roomID});
        }
        // ReachTheListenersOfTheirRoom compares the whole log, so lines from the setup must be
        // gone.
        takeLog();
    }

    /// Notes its label, the sender, the room and the first argument of each "CHAT".
    void listen(const std::string& label, MessageListener::RoomIDs roomIDs = std::nullopt) {
        // The label is captured by value because the listener outlives this call.
        const auto hear = [this, label](const Message& message) {
            heard.push_back(concatenate(label, ':', message.fromClient ? message.fromClient->getClientID() : "", ':',
                                        message.room ? message.room->getRoomID() : "", ':', message[0]));
        };
        syndar.getMessageManager().addMessageListener("CHAT", {&owners.emplace_back(), hear}, std::move(roomIDs));
    }

    // A list, because listeners keep the address of their owner: a vector would move its elements
    // as it grows.
    std::list<platform::Owner> owners;
    std::vector<std::string> heard;
};

TEST_F(ApplicationMessagesTest, ReachTheListenersOfTheirRoom) {
    listen("any");
    listen("one", {{"games.7"}});
    listen("other", {{"games.8"}});
    listen("wild", {{"games.*"}});
    // A "*" stands for one part of an id: "*" matches "lobby" but not "games.7", and neither
    // filter here matches "games.old.7". The room is handed over only to listeners with no filter
    // or with several, hence "one:9::hi" beside "two:9:games.7:hi". Type "2" ignores the filters.
    listen("two", std::vector<std::string>{"*", "games.*"});
    const struct {
        Frame frame;
        std::vector<std::string> heard;
    } cases[] = {
        {{"u7", "CHAT", "1", "9", "games.7", "hi"},
         {"any:9:games.7:hi", "one:9::hi", "wild:9::hi", "two:9:games.7:hi"}},
        {{"u7", "CHAT", "1", "", "games.old.7", "hi"}, {"any::games.old.7:hi"}},
        {{"u7", "CHAT", "1", "", "lobby", "hi"}, {"any::lobby:hi", "two::lobby:hi"}},
        {{"u7", "CHAT", "1", "", "nowhere", "hi"}, {}},
        {{"u7", "CHAT", "2", "", "", "hi"}, {"any:::hi", "one:::hi", "other:::hi", "wild:::hi", "two:::hi"}},
    };
    for (const auto& [frame, expected] : cases) {
        receive(frame);
        EXPECT_EQ(std::exchange(heard, {}), expected) << frame[4];
    }
    receive({"u7", "UNHEARD", "1", "", "lobby"});
    // The first line comes from the "nowhere" case above, since the loop never takes the log.
    EXPECT_EQ(takeLog(), "WARN: Message (u7) received for unknown room: [nowhere]Message: [CHAT]\n"
                         "WARN: No message listener handled incoming message: UNHEARD, sent to: lobby\n");
}

TEST_F(ApplicationMessagesTest, ARefusalEndsOnlyADeliveryToClientsAndIsLoggedWithoutTheArguments) {
    // Registered before "second", so its refusal comes first: it accepts no arguments and each
    // frame carries one.
    syndar.getMessageManager().addMessageListener(
        "CHAT", {this, [](const Message& message) { message.require(ArgumentCount::exactly(0)); }});
    listen("second");
    for (const auto* broadcastType : {"1", "2"}) {
        receive({"u7", "CHAT", broadcastType, "9", "lobby", "hunter2"});
        const std::string log = takeLog();
        EXPECT_THAT(log, HasSubstr("incoming message [CHAT], received from client [9], encountered an argument error"));
        EXPECT_THAT(log, Not(HasSubstr("hunter2")));
    }
    // One entry for two frames: in one of the deliveries the refusal kept the message from the
    // second listener, in the other it did not.
    EXPECT_THAT(heard, ElementsAre("second:9:lobby:hunter2"));
}

TEST_F(ApplicationMessagesTest, CannotPoseAsTheServer) {
    // The message is named "u29", the id of the frame that tells a client its own id. If it
    // reached that core handler, the client would take "9" as its id.
    receive({"u7", "u29", "2", "9", "", "9"});
    EXPECT_EQ(syndar.self()->getClientID(), "1");
}

TEST_F(ApplicationMessagesTest, EveryCoreHandlerIsBackAfterAReconnection) {
    connect();
    const auto& handlers = syndar.getCoreMessageListener().handlers();
    // The fixed count also keeps the loop below from passing on an empty map.
    EXPECT_EQ(handlers.size(), 89U);
    for (const auto& [id, handler] : handlers) {
        EXPECT_FALSE(syndar.getMessageManager().getMessageListeners(id).empty()) << id;
    }
}

}  // namespace
}  // namespace syndar
