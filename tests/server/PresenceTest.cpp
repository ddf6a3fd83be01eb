#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <gmock/gmock.h>

namespace tessaro::server {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays whoever's turn it is until it is `waiting`'s, at least once, and has both players take each update and
/// clear their inboxes.
void playUntilTurnOf(const WirePlayer& waiting, WirePlayer& anna, WirePlayer& bert) {
    do {
        WirePlayer& mover = anna.isMyTurn() ? anna : bert;
        mover.sendMove(mover.chooseMove());
        anna.takeUpdate();
        bert.takeUpdate();
    } while (!waiting.isMyTurn());
    anna.drain();
    bert.drain();
}

WirePlayer& seatedAgain(WirePlayer& player, const std::string& room) {
    player.join(room);
    player.takeJoin();
    return player;
}

TEST(Presence, AMoveReachesThePlayerOnlyWhereTheyAreLoggedInNow) {
    const ServerProcess server;
    WirePlayer first(server.port(), "anna");
    WirePlayer bert(server.port(), "bert", {}, Transport::Http);
    startGame(first, bert, "rankedMode");
    const std::string room = first.room;
    playUntilTurnOf(first, first, bert);

    // A login elsewhere takes the game along, over the other transport.
    WirePlayer elsewhere(server.port(), "anna", {}, Transport::Http);
    EXPECT_THAT(first.drain(), ElementsAre("MESSAGE_UserLoggedInElseWhere", "u44", "u89"));
    playUntilTurnOf(seatedAgain(elsewhere, room), elsewhere, bert);
    EXPECT_THAT(first.drain(), IsEmpty());

    // A link that is lost takes nothing with it: the next login finds no earlier one to tell.
    {
        WirePlayer lost(server.port(), "anna");
        EXPECT_THAT(elsewhere.drain(), ElementsAre("MESSAGE_UserLoggedInElseWhere", "u44", "u89"));
        playUntilTurnOf(bert, seatedAgain(lost, room), bert);
    }
    WirePlayer back(server.port(), "anna", {}, Transport::Http);
    bert.sendMove(bert.chooseMove());
    bert.takeUpdate();
    seatedAgain(back, room);
    EXPECT_TRUE(back.isMyTurn());
    playUntilTurnOf(bert, back, bert);

    // Logged off, a link still open hears nothing of the game; logged in again, it does.
    back.send("u86", {back.userID, ""});
    EXPECT_THAT(back.drain(), ElementsAre("u44", "u89", "u87"));
    bert.sendMove(bert.chooseMove());
    bert.takeUpdate();
    EXPECT_THAT(back.drain(), IsEmpty());
    EXPECT_THAT(elsewhere.drain(), IsEmpty());

    ASSERT_EQ(first.logIn(first.userID, "secret"), "SUCCESS");
    playUntilTurnOf(bert, seatedAgain(first, room), bert);
    EXPECT_THAT(back.drain(), IsEmpty());
}

}  // namespace
}  // namespace tessaro::server
