/*
 * Drives a server over the wire through the time before play: searching, inviting, joining,
 * cancelling and being refused. A test starts its own ServerProcess, so coins and game numbers
 * begin afresh. A request is followed by taking its reply, because later lines read the room and
 * table that the reply brought.
 */
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <gmock/gmock.h>

namespace tessaro::server {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;

Texts sectionsOf(const Reply& reply) {
    return reply.all("/*/message/@type");
}

// Consumes one refusal per call, so it must be called once after the request it is meant to check.
std::string refusalCode(WireClient& client) {
    return client.takeReply(JOIN_REFUSAL)["//*[@type='error']/errorCode"];
}

TEST(Lobby, TheModeSetsThePriceAndCancellingGivesItBack) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    // A purse of 100 coins shows the price: 2 for friendlyGame (98 left), 5 for rankedMode, 10 for
    // adrenalineMode. The next row relies on the refund having brought the purse back to 100.
    const std::pair<const char*, const char*> cases[] = {
        {"friendlyGame", "98"}, {"rankedMode", "95"}, {"adrenalineMode", "90"}};
    for (const auto& [mode, coinsLeft] : cases) {
        anna.search(mode);
        EXPECT_THAT(sectionsOf(anna.takeJoin()), ElementsAre("gameDetails", "chat"));
        EXPECT_EQ(anna.table["//state"], "GamePREP");
        EXPECT_THAT(anna.take("u6"), ElementsAre(anna.room));
        EXPECT_EQ(anna.take("u54").at(1), anna.room);
        EXPECT_EQ(anna.attribute("CREDITS"), coinsLeft);

        anna.sendToRoom(anna.room, "CANCEL");
        anna.sendToModule("UserManager-Static", "cancelGame", {"gameID|" + anna.room});
        EXPECT_THAT(anna.take("u44"), ElementsAre(anna.room));
        EXPECT_EQ(anna.attribute("CREDITS"), "100");
        EXPECT_FALSE(anna.gameList().has("//message"));
        anna.join(anna.room);
        EXPECT_EQ(anna.take("u72").at(1), "ROOM_NOT_FOUND");
    }
}

TEST(Lobby, ACancelThatComesTooLateOnlyLeavesTheRoom) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    WirePlayer bert(server.port(), "bert");
    startGame(anna, bert, "rankedMode");
    EXPECT_THAT(sectionsOf(anna.table), ElementsAre("gameDetails", "startGame"));
    // The reply to a join carries the chat section; the update that tells a seated player of an
    // opponent does not.
    EXPECT_THAT(sectionsOf(bert.table), ElementsAre("gameDetails", "startGame", "chat"));
    EXPECT_EQ(anna.table["//opponentStatus/name"], "bert");
    EXPECT_EQ(anna.board.size(), 7U);
    EXPECT_EQ(anna.rack().size(), 7U);
    EXPECT_EQ(anna.table["//cardsInBag"], "87");

    // Once play has begun, CANCEL still takes Anna out of the room, but her 5 coins stay spent and
    // the game stays in her list.
    anna.sendToRoom(anna.room, "CANCEL");
    EXPECT_THAT(anna.take("u44"), ElementsAre(anna.room));
    EXPECT_EQ(anna.attribute("CREDITS"), "95");
    EXPECT_THAT(anna.gameList().all("//message/*"),
                ElementsAre(anna.room, "5", "rankedMode", anna.isMyTurn() ? "true" : "false", "bert", "GamePLAY"));

    anna.sendToModule("UserManager-Static", "unRegisterGameToUser", {"gameID|" + anna.room});
    EXPECT_EQ(bert.takeUpdate()["//move[@type='resign']/@userName"], "anna") << "walking away resigns";
}

TEST(Lobby, NobodyIsMatchedWithThemselvesNorWithAnAbsentRankedHost) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    WirePlayer bert(server.port(), "bert");
    const auto search = [](WirePlayer& player, const char* mode) {
        player.search(mode);
        return player.takeJoin()["concat(//id, ' ', //state)"];
    };
    // The second search opens game_2 although game_1 waits, because game_1 is Anna's own. After
    // four searches she sits at game_4 and is absent from the other three.
    EXPECT_EQ(search(anna, "friendlyGame"), "game_1 GamePREP");
    EXPECT_EQ(search(anna, "friendlyGame"), "game_2 GamePREP");
    EXPECT_EQ(search(anna, "rankedMode"), "game_3 GamePREP");
    EXPECT_EQ(search(anna, "adrenalineMode"), "game_4 GamePREP");

    // Ranked game_3 is passed over while its host is away. A friendly game does not need its host
    // present, and of Anna's two the earlier one is filled.
    EXPECT_EQ(search(bert, "rankedMode"), "game_5 GamePREP");
    EXPECT_EQ(search(bert, "friendlyGame"), "game_1 GamePLAY");
    anna.join("game_3");
    anna.takeJoin();
    EXPECT_EQ(search(bert, "rankedMode"), "game_3 GamePLAY");
}

TEST(Lobby, AnInvitedPlayerFindsTheGameInTheListAndSitsDownByJoining) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna", "1001");
    WirePlayer bert(server.port(), "bert", "1002");
    WirePlayer carl(server.port(), "carl");
    // The first round invites by mail address, where the capital B must not matter; the second
    // names the player's id.
    for (const bool areFriends : {false, true}) {
        areFriends ? anna.search("friendlyGame", "1002") : anna.invite("friendlyGame", "Bert@example.com");
        anna.takeJoin();
        EXPECT_THAT(bert.takeReply("MESSAGE_gameUpdateForGameListEvent").all("//message/*"),
                    IsSupersetOf(Texts{anna.room, "anna", "GamePREP"}));
        carl.search("friendlyGame");
        EXPECT_NE(carl.takeJoin()["//id"], anna.room);

        // Read before the join, because joining charges the 2 coins. Resigning later neither
        // refunds them nor costs more.
        const int coins = std::stoi(bert.attribute("CREDITS"));
        // Picked by state, since the list may still hold the finished game of the first round.
        bert.join(bert.gameList()["//message[state='GamePREP']/gameID"]);
        EXPECT_EQ(bert.takeJoin()["//*[@type='startGame']//name"], "anna");
        EXPECT_EQ(anna.takeUpdate()["//state"], "GamePLAY");
        EXPECT_EQ(std::stoi(bert.attribute("CREDITS")), coins - 2);

        bert.sendMove("resign");
        EXPECT_EQ(anna.takeUpdate()["//facebookID"], areFriends ? "1002" : "");
        EXPECT_EQ(std::stoi(bert.attribute("CREDITS")), coins - 2);
        bert.drain();
    }
    EXPECT_EQ(anna.attribute("CREDITS"), "96") << "a friendly game pays nothing";
    EXPECT_EQ(anna.attribute("STATS_FRIENDLY_WON"), "2");
}

TEST(Lobby, RefusalsCarryTheirCodeAndCostNothing) {
    // Six coins cover a friendly game (2) or a ranked one (5) but not an adrenaline one (10), so
    // the first request fails on its price.
    ServerProcess server({"--starting-coins", "6"});
    WirePlayer anna(server.port(), "anna");
    WirePlayer bert(server.port(), "bert");
    anna.search("adrenalineMode");
    EXPECT_EQ(refusalCode(anna), "201");
    anna.invite("friendlyGame", "nobody@example.com");
    EXPECT_EQ(refusalCode(anna), "202");
    anna.invite("friendlyGame", "anna@example.com");
    EXPECT_EQ(refusalCode(anna), "203");
    anna.search("friendlyGame", "4711");
    EXPECT_EQ(refusalCode(anna), "204");
    anna.search("passAndPlayMode");
    EXPECT_EQ(refusalCode(anna), "205");
    EXPECT_EQ(anna.attribute("CREDITS"), "6");

    // Bert spends 2 of his 6 coins and is left with 4, one short of the ranked game he is invited
    // to next.
    bert.search("friendlyGame");
    bert.takeJoin();
    anna.invite("rankedMode", "bert@example.com");
    bert.join(anna.takeJoin()["//id"]);
    EXPECT_EQ(refusalCode(bert), "201");
    EXPECT_EQ(bert.take("u72").at(1), "PERMISSION_DENIED");
    EXPECT_EQ(anna.gameList()["//state"], "GamePREP");

    // The guest may cancel too. Anna's 5 coins come back (1 + 5 = 6), while Bert stays at 4
    // because his own friendly game still waits.
    bert.sendToModule("UserManager-Static", "cancelGame", {"gameID|" + anna.room});
    EXPECT_EQ(bert.attribute("CREDITS"), "4");
    EXPECT_EQ(anna.attribute("CREDITS"), "6") << "a declined invitation is paid back to its host";
}

}  // namespace
}  // namespace tessaro::server
