/*
 * Sends damaged server frames to the client and checks that it goes on working. soundFrames()
 * supplies the raw material, and sendRound() shuffles it, fills in the ids of real snapshot
 * requests, damages part of it and hands it to the connection as text. One test keeps that list in
 * step with the registered handlers, so that damage starts from frames a handler would accept. The
 * random tests do not look at single outcomes: they pass when nothing breaks and a new room can
 * still be entered and filled afterwards. Two further tests cover empty ids and notices that come
 * before the client has an id.
 */
#include "platform/runtime/Random.h"
#include "support/syndar/MirrorFixture.h"
#include "syndar/clients/CustomClient.h"
#include "syndar/hrx/Frame.h"
#include "syndar/incoming/CoreMessageListener.h"
#include "syndar/snapshot/AccountListSnapshot.h"
#include "syndar/snapshot/AccountSnapshot.h"
#include "syndar/snapshot/BannedListSnapshot.h"
#include "syndar/snapshot/ClientCountSnapshot.h"
#include "syndar/snapshot/ClientListSnapshot.h"
#include "syndar/snapshot/ClientSnapshot.h"
#include "syndar/snapshot/GatewaysSnapshot.h"
#include "syndar/snapshot/HRXStatsSnapshot.h"
#include "syndar/snapshot/NodeListSnapshot.h"
#include "syndar/snapshot/RoomListSnapshot.h"
#include "syndar/snapshot/RoomSnapshot.h"
#include "syndar/snapshot/ServerModuleListSnapshot.h"

#include <algorithm>

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

/// Marks where a frame has the id of a pending snapshot request.
constexpr auto PENDING = "<pending>";

/// A sound frame of every id that the server sends.
Frames soundFrames() {
    // Ids such as u38 and u54 stand here twice, once with an empty request id and once with the
    // marker, so that both a notice nobody asked for and the answer to a request are tried.
    Frames frames{
        {"u6", "q.r"},
        {"u7", "CHAT", "1", "7", "q.r", "hi"},
        {"u8", "q.r", "1", "ann", "_UL", "1363", "4"},
        {"u8", "", "7", "bob", "coins", "5", "12"},
        {"u9", "q.r", "7", "topic", "cards"},
        {"u29", "1"},
        {"u34", PENDING, "3"},
        {"u36", "q.r", "7", "bob", "_CLASS|Player|4|coins|5|12", "seat|1|4"},
        {"u37", "q.r", "7"},
        {"u38", "", "q", "true", "q", "r|s"},
        {"u38", PENDING, "q", "true", "q", "r|s"},
        {"u39", "q.s"},
        {"u40", "q.s"},
        {"u42", "q", "false", "SUCCESS"},
        {"u43", "q", "false", "SUCCESS"},
        {"u44", "q.r"},
        {"u50", "1000"},
        {"u54", "", "q.r", "1", "1", "a|b", "7", "bob", "0", "hat|red|4", "", "8", "", "1", "", ""},
        {"u54", PENDING, "q.r", "1", "0", "a|b", "7", "bob", "0", "", ""},
        {"u59", "q.r"},
        {"u60", PENDING, "q.r", "SUCCESS"},
        {"u62", "q.r"},
        {"u63"},
        {"u66", "Server", "session", "1.10.3", "true", "node.test", "5"},
        {"u73", "", "7", "bob", "hat", "4", "SUCCESS"},
        {"u74", "q.r", "topic", "SUCCESS"},
        {"u75", PENDING, "SUCCESS"},
        {"u79", "q.r", "7", "topic"},
        {"u80", "q.r", "topic", "SUCCESS"},
        {"u81", "", "7", "bob", "coins", "12"},
        {"u82", "", "7", "bob", "coins", "12", "SUCCESS"},
        {"u84"},
        {"u85"},
        {"u88", "1", "ann", "coins|5|12", "q.r", "seat|1|8"},
        {"u89", "1", "ann"},
        {"u90"},
        {"u101", "", "7|bob|8|"},
        {"u101", PENDING, "7|bob"},
        {"u104", "", "7", "bob", "q.r", "q.s", "hat|red|4", "q.r", "seat|1|4"},
        {"u104", PENDING, "7", "bob", "", "", ""},
        {"u104", "", "", "bob", "", "", "coins|5|8"},
        {"u115", PENDING, "7", "SUCCESS"},
        {"u116", PENDING, "bob", "SUCCESS"},
        {"u127", "", "ann|bob"},
        {"u127", PENDING, "ann"},
        {"u128", "0", "q.r"},
        {"u129", "q.r", "8", "ann", "", ""},
        {"u130", "q.r", "8"},
        {"u131", "q.r", "2"},
        {"u132", "q.r", "2"},
        {"u134", "bob", "M", "SUCCESS"},
        {"u136", "bob", "M", "SUCCESS"},
        {"u138", "a", "7", "SUCCESS"},
        {"u142", "", "a|b"},
        {"u142", PENDING, "a"},
        {"u152", PENDING, "id|class|source"},
        {"u155", PENDING, "SUCCESS"},
        {"u156", PENDING, "1", "2", "3", "7|bob|a|1|2|3|text"},
        {"u161", "7", "bob", "a", "1", "2", "3", "text"},
        {"u164", "BANNED", "1000|60|rude"},
        {"u166", PENDING, "n1|n2"},
        {"u168", PENDING, "g", "socket", "a|1", "b|2", "c|3", "k|v", "1|2|3|4", "1|2|3|4|5|6|7|8|9"},
    };
    // Adds one frame per number, all with the same arguments: 32 with "q.r" and "SUCCESS" becomes
    // {"u32", "q.r", "SUCCESS"}. The emplace makes room for the id at the front; each pass
    // overwrites it, and push_back stores a copy.
    const auto addEach = [&](std::initializer_list<int> numbers, Frame arguments) {
        arguments.emplace(arguments.begin());
        for (const int number : numbers) {
            arguments.front() = concatenate("u", number);
            frames.push_back(arguments);
        }
    };
    addEach({32, 33, 72, 76, 77, 78}, {"q.r", "SUCCESS"});
    addEach({46, 47, 48, 49, 87, 123, 125}, {"bob", "SUCCESS"});
    addEach({105, 106, 140, 150}, {"7", "SUCCESS"});
    addEach({107, 108, 109, 110, 144, 146, 158, 160, 163}, {"SUCCESS"});
    addEach({102, 103, 119, 120, 147, 148}, {"7"});
    addEach({111, 112, 124, 126}, {"bob"});
    addEach({113, 114, 117, 118}, {"7", "q.r"});
    return frames;
}

class HostileFrames : public MirrorFixture {
protected:
    /// Sends the frames in a random order, about half of them damaged.
    void sendRound() {
        // Built anew for each round, because the damage is done in place.
        Frames frames = soundFrames();
        std::ranges::shuffle(frames, random);
        for (Frame& frame : frames) {
            // An earlier frame, or a listener in the second random test, may have closed the link.
            // Without a new connection the rest of the round would not get through.
            if (!syndar.isReady()) {
                connect();
            }
            // Must come before the damage, so that a damaged answer can still carry the id of a
            // request that is really waiting. The size is checked first because frames such as
            // {"u63"} have no second element.
            if (frame.size() > 1 && frame[1] == PENDING) {
                frame[1] = requestSnapshotFor(frame.front());
            }
            if (oneIn(2)) {
                damage(frame);
            }
            std::string text = writeFrame(frame.front(), {frame.begin() + 1, frame.end()});
            // Damages the written text, so the markup itself can be broken, not just the values in
            // it. With one half spared above and nine tenths here, about 45% of the frames pass
            // through neither kind of damage.
            if (oneIn(10)) {
                damage(text);
            }
            connection->receiveText(text);
            // Only empties the log; what a damaged frame writes there is not checked.
            takeLog();
        }
    }

    /// Has listeners close the link now and then, in the middle of whatever the library is doing.
    void disconnectFromListeners() {
        // Replaces whatever this fixture had registered on the source, because a cached room can
        // be added again as the same object and would otherwise collect listeners twice. The types
        // are a parameter pack since each event class has its own type.
        const auto hook = [this](platform::EventDispatcher& source, auto... types) {
            source.removeEventListeners(this);
            const auto maybeDisconnect = [this] {
                if (oneIn(12)) {
                    syndar.disconnect();
                }
            };
            (source.addEventListener(types, this, maybeDisconnect), ...);
        };
        hook(rooms, RoomManagerEvent::ROOM_COUNT, RoomManagerEvent::ROOM_REMOVED, RoomManagerEvent::REMOVE_ROOM_RESULT);
        hook(clients, ClientManagerEvent::CLIENT_CONNECTED, ClientEvent::OBSERVE, ClientEvent::STOP_OBSERVING);
        hook(accounts, AccountManagerEvent::ACCOUNT_ADDED, AccountEvent::OBSERVE, AccountEvent::STOP_OBSERVING);
        // Has to follow the call of hook for `rooms`, which removes this fixture's listeners from
        // the manager and would take this one along. The lambda keeps a copy of hook because it
        // runs long after this function has returned.
        rooms.addEventListener(RoomManagerEvent::ROOM_ADDED, this, [hook](const RoomManagerEvent& event) {
            hook(*event.getRoom(), RoomEvent::JOIN, RoomEvent::LEAVE, RoomEvent::REMOVED, RoomEvent::OCCUPANT_COUNT,
                 RoomEvent::ADD_OBSERVER, RoomEvent::UPDATE_CLIENT_ATTRIBUTE, AttributeEvent::UPDATE,
                 AttributeEvent::DELETE);
        });
        // These are the user ids in the sound frames, requested here so that there are account
        // objects to listen to before the first frame arrives.
        for (const auto* userID : {"ann", "bob"}) {
            hook(*accounts.requestAccount(userID), AttributeEvent::UPDATE, AccountEvent::LOGIN, AccountEvent::LOGOFF);
        }
    }

    void expectSoundFramesToBeHandled() {
        if (!syndar.isReady()) {
            connect();
        }
        // The room "after" and the client "9" do not occur in the sound frames, so nothing left
        // over from the rounds can satisfy the check. The attribute text "hat|red|4" has to come
        // out as "red" under the name "hat".
        enter("after");
        addOccupant("after", "9", "cat", "hat|red|4");
        EXPECT_EQ(rooms.getRoom("after")->getClient("9")->getAttribute("hat"), "red");
    }

    static constexpr int ROUNDS = 60;

    // A fixed seed, so that a failure can be repeated. The standard shuffles may still order
    // things differently from one standard library to another.
    platform::Random random{20'240'607};

private:
    // True once in `count` calls on average; count must not be zero.
    bool oneIn(std::size_t count) { return random.below(count) == 0; }

    std::string requestSnapshotFor(const std::string& replyID) {
        const std::map<std::string, std::shared_ptr<Snapshot>> kinds{
            {"u34", std::make_shared<ClientCountSnapshot>()}, {"u38", std::make_shared<RoomListSnapshot>()},
            {"u54", std::make_shared<RoomSnapshot>("q.r")},   {"u101", std::make_shared<ClientListSnapshot>()},
            {"u104", std::make_shared<ClientSnapshot>("7")},  {"u127", std::make_shared<AccountListSnapshot>()},
            {"u142", std::make_shared<BannedListSnapshot>()}, {"u152", std::make_shared<ServerModuleListSnapshot>()},
            {"u156", std::make_shared<HRXStatsSnapshot>()},   {"u166", std::make_shared<NodeListSnapshot>()},
            {"u168", std::make_shared<GatewaysSnapshot>()},
        };
        // Answers with an id outside the table, which are u60, u75, u115, u116 and u155, get the
        // request for an account, as they merely need some request that is waiting.
        syndar.updateSnapshot(kinds.contains(replyID) ? kinds.at(replyID) : std::make_shared<AccountSnapshot>("bob"));
        // The request is the last frame sent, and its first argument is the id that the answer
        // must repeat.
        return takeSent().back().at(1);
    }

    // Adds, cuts, shuffles or replaces arguments but never touches the id, so the frame still goes
    // to its handler. With arguments present the chances are 1/6 to add, 5/6 x 1/5 = 1/6 to cut,
    // 4/6 x 1/4 = 1/6 to shuffle, and 1/2 to replace.
    void damage(Frame& frame) {
        // A mix of separators, numbers out of range or not numbers at all, markup characters, and
        // ids that are valid elsewhere. The empty string stands twice and so is drawn twice as
        // often as the others.
        const Texts oddities{"",
                             "",
                             "|",
                             "||||",
                             "*",
                             ".",
                             "1",
                             "7",
                             "ann",
                             "q.r",
                             "-1",
                             "8",
                             "1e999",
                             "1e300",
                             "NaN",
                             "99999999999999999999",
                             "ROOM_NOT_FOUND",
                             "<&]]>",
                             "a|b|c|d|e|f|g|h|i|j|k"};
        const std::string& oddity = oddities[random.below(oddities.size())];
        // A frame with nothing but its id can only grow: the branches below would ask for a random
        // number below zero elements.
        if (frame.size() == 1 || oneIn(6)) {
            frame.push_back(oddity);
        } else if (oneIn(5)) {
            // Keeps the id and loses at least one argument: a frame of 4 elements shrinks to
            // between 1 and 3.
            frame.resize(1 + random.below(frame.size() - 1));
        } else if (oneIn(4)) {
            std::shuffle(frame.begin() + 1, frame.end(), random);
        } else {
            frame[1 + random.below(frame.size() - 1)] = oddity;
        }
    }

    // Cuts the text or overwrites one byte with any value from 0 to 255, so the result need not be
    // valid UTF-8. The text must not be empty on entry but can be on return, when the cut falls at
    // place 0.
    void damage(std::string& text) {
        const std::size_t place = random.below(text.size());
        if (oneIn(2)) {
            text.resize(place);
        } else {
            text[place] = static_cast<char>(random.below(256));
        }
    }
};

TEST_F(HostileFrames, TheSoundFramesCoverEveryHandlerAndFitIt) {
    const Frames frames = soundFrames();
    const auto& handlers = syndar.getCoreMessageListener().handlers();
    EXPECT_EQ(handlers.size(), 89U);
    for (const auto& [id, handler] : handlers) {
        // Finds the first frame with the id, so a second one, like the other u54 frames, is not
        // checked for its argument count.
        const auto frame = std::ranges::find_if(frames, [id = id](const Frame& each) { return each.front() == id; });
        // Has to stop the test, since the next line dereferences the iterator.
        ASSERT_NE(frame, frames.end()) << id;
        EXPECT_NO_THROW((Message{.name = id, .arguments = std::span(*frame).subspan(1)}.require(handler.argumentCount)))
            << id;
    }
}

TEST_F(HostileFrames, DoNoHarm) {
    // Lines below the log's level are not formatted, so this level also puts damaged values
    // through the formatting of debug lines.
    syndar.getLog().setLevel("DEBUG");
    // The name matches the "_CLASS|Player" entry in the u36 frame, which brings the custom client
    // class into play.
    clients.getClientClassRegistry().add(ClientClass::of<CustomClient>("Player"));
    for (int round = 0; round < ROUNDS; ++round) {
        sendRound();
    }
    expectSoundFramesToBeHandled();
}

TEST_F(HostileFrames, DoNoHarmWhileListenersCloseTheLink) {
    disconnectFromListeners();
    for (int round = 0; round < ROUNDS; ++round) {
        sendRound();
    }
    // Otherwise a listener could still close the link during the final check, with a chance of one
    // in twelve per event.
    cancelCallbacks();
    expectSoundFramesToBeHandled();
}

TEST_F(HostileFrames, AnEmptyRoomOrUserIDIsIgnoredWithAWarning) {
    const Frames frames{{"u6", ""},
                        {"u59", ""},
                        {"u39", ""},
                        {"u54", "", "", "0", "0"},
                        {"u88", "1", ""},
                        {"u111", ""},
                        {"u124", ""},
                        {"u104", "", "", "", "", "", ""},
                        {"u81", "", "1", "", "n", "8"},
                        {"u73", "", "1", "", "n", "8", "SUCCESS"}};
    for (const Frame& frame : frames) {
        receive(frame);
        // The pattern must match the whole log, so each frame has to produce exactly one line, a
        // warning that mentions "empty".
        EXPECT_THAT(takeLog(), testing::MatchesRegex("WARN: [^\n]*empty[^\n]*\n")) << frame.front();
    }
}

TEST_F(HostileFrames, RoomNoticesWorkBeforeTheServerHasNamedTheClient) {
    syndar.disconnect();
    // Opens the link without the rest of what the fixture's connect() does, so no u29 frame has
    // arrived and the client has no id yet.
    syndar.connect();
    record("", rooms, RoomManagerEvent::ROOM_ADDED, RoomManagerEvent::ROOM_REMOVED);
    for (const auto* id : {"u6", "u59", "u44", "u62"}) {
        receive({id, "r"});
    }
    receive({"u90"});
    // One pair of events for four notices: u59 starts observing before u44 ends the stay, so the
    // room lasts until u62.
    EXPECT_EQ(takeEvents(), (Texts{"ROOM_ADDED", "ROOM_REMOVED"}));
    EXPECT_THAT(takeLog(), testing::Not(HasSubstr("ERROR")));
}

}  // namespace
}  // namespace syndar
