/*
 * Plays games through a real server process with two wire players, covering moves, refusals,
 * clocks, crashes, settlement and chat. Table seats Anna and Bert at a running game. A test sends
 * a move for whoever is on turn and takes the updates, after which the players' tables show the
 * new state. What must stay the same is compared through sightOf(), and silence is checked by
 * draining a player before a step and again after it.
 */
#include "server/games/ChatRate.h"
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"
#include "support/tessaro/CardText.h"
#include "tessaro/RackRules.h"
#include "tessaro/TessaroRules.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <thread>

namespace tessaro::server {
namespace {

using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

constexpr const char* CHAT = "MESSAGE_gameCurrentlyViewedChatEvent";

// The order of the members matters: the players connect to server.port() while they are built, so
// the server comes first and, being destroyed last, outlives them. Options given by a test replace
// the default seed instead of adding to it.
struct Table {
    explicit Table(std::string_view mode, Texts options = {"--seed", "1"}) : server(std::move(options)) {
        startGame(*anna, *bert, mode);
    }

    /// A friendly game to which Anna has invited Bert.
    Table() : server({"--seed", "1"}) { startInvitedGame(*anna, *bert); }

    // Asks Anna's view alone, so it is right once she has taken the update of the latest move.
    [[nodiscard]] WirePlayer& mover() const { return anna->isMyTurn() ? *anna : *bert; }
    // Compares addresses, so the player must be one of this table's own two.
    [[nodiscard]] WirePlayer& other(const WirePlayer& player) const { return &player == anna.get() ? *bert : *anna; }

    void takeUpdates() const {
        anna->takeUpdate();
        bert->takeUpdate();
    }

    // References to the players taken before this call dangle after it, since both objects are
    // replaced. It also brings up a server that was stopped beforehand.
    void crashAndRejoin() {
        server.restart();
        for (auto* const player : {&anna, &bert}) {
            const std::string room = (*player)->room;
            *player = std::make_unique<WirePlayer>(server.port(), (*player)->name);
            (*player)->join(room);
            (*player)->takeJoin();
        }
    }

    ServerProcess server;
    std::unique_ptr<WirePlayer> anna = std::make_unique<WirePlayer>(server.port(), "anna");
    std::unique_ptr<WirePlayer> bert = std::make_unique<WirePlayer>(server.port(), "bert");
};

/// All that a player's screen shows of the table.
std::string sightOf(const WirePlayer& player) {
    // Reads what the player has received, so a change at the server shows here after the next
    // reply is taken.
    return textOf(player.board) + " / " + textOf(player.rack()) + " / " + player.table["//personalStatus"] + " / " +
           player.table["//opponentStatus"] + " / " + player.table["//cardsInBag"] + " / " +
           textOf(player.table.cards("//lastTurn//*")) + testing::PrintToString(player.table.all("//lastTurn//@*"));
}

// The deduction for cards left in the rack is a negative amount, hence the plus sign. A player who
// laid nothing ends below zero.
int totalOf(const WirePlayer& player) {
    return player.table.number("//personalStatus/score") + rackDeduction(player.rack());
}

/// What a player's moves should add up to.
struct Ledger {
    int score = 0;
    int turns = 0;
    int cards = 0;
    int bestPlay = 0;
    // Counts a move once if it formed more than one rack, however many there were.
    int multipleHands = 0;
};

// Expects a ranked game between accounts that began with 100 coins. The winner paid 5 and received
// 8, which makes 103 and a gain of 3; the loser keeps 95. The totals must differ, as a tie would
// be expected as lost by both, and must not be below zero, where experience no longer equals the
// total.
void expectSettled(WirePlayer& player, const Ledger& ledger, const WirePlayer& opponent) {
    const bool hasWon = totalOf(player) > totalOf(opponent);
    const std::pair<const char*, int> expected[] = {
        {"CREDITS", hasWon ? 103 : 95},
        {"STATS_EARNED_COINS", hasWon ? 3 : 0},
        {"STATS_LOST_COINS", hasWon ? 0 : 5},
        {"STATS_RANKED_WON", hasWon ? 1 : 0},
        {"STATS_TOTAL_LOST", hasWon ? 0 : 1},
        {"STATS_ADRENALINE_WON", 0},
        {"EXPERIENCE", totalOf(player)},
        {"EXPERIENCE_TODAY", totalOf(player)},
        {"STATS_BEST_SCORE", totalOf(player)},
        {"STATS_BEST_PLAY", ledger.bestPlay},
        {"STATS_TOTAL_PLAYS", ledger.turns},
        {"STATS_TOTAL_TILES", ledger.cards},
        {"STATS_TOTAL_MULTI_HAND_PLAYS", ledger.multipleHands},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(player.attribute(name), std::to_string(value)) << player.name << ' ' << name;
    }
    // The opponent's rack is shown now that the game is over; the loop that plays the game checks
    // that it is hidden until then.
    EXPECT_EQ(textOf(player.table.cards("//opponentStatus/rack")), textOf(opponent.rack()));

    player.sendToModule("UserManager-Static", "getHighScoresTop100AndMineEXP");
    const Reply scores = player.takeReply("HIGH_SCORE_LIST_RECIEVED");
    EXPECT_EQ(scores["//*[@type='hiScores']/experience/*[1]/@id"], hasWon ? player.name : opponent.name);
    EXPECT_EQ(scores.number("//*[@type='playerScore']/experience/*/@position"), hasWon ? 1 : 2);
    EXPECT_EQ(scores.number("//*[@type='playerScore']/experience/*/@value"), totalOf(player));
}

TEST(Play, AWholeRankedGameOutlivesCrashesAndIsSettled) {
    Table table("rankedMode");
    // Keyed by name, because the player objects are replaced after a crash.
    std::map<std::string, Ledger> ledgers;
    for (int turn = 1; !table.anna->isOver(); ++turn) {
        // Stops the test should the game not come to an end.
        ASSERT_LT(turn, 300);
        WirePlayer& mover = table.mover();
        WirePlayer& other = table.other(mover);
        ASSERT_FALSE(other.table.has("//opponentStatus/rack"));
        const MoveVO move = mover.chooseMove();
        // The cards are sent in reverse, while the checks below compare with the chosen order, so
        // the server has to arrange them itself. A move without cards has no list to reverse.
        MoveVO reversed = move;
        if (reversed.cardsUsed) {
            std::ranges::reverse(*reversed.cardsUsed);
        }
        mover.sendMove(reversed);
        table.takeUpdates();

        Ledger& ledger = ledgers[mover.name];
        ledger.score += move.score;
        ++ledger.turns;
        ASSERT_EQ(other.table["//move/@type"], move.moveType);
        ASSERT_EQ(other.table["//move/@userName"], mover.name);
        ASSERT_EQ(other.table.number("//opponentStatus/score"), ledger.score);
        ASSERT_TRUE(other.isMyTurn() && !mover.isMyTurn());
        if (move.moveType == MoveVO::PLAY) {
            ledger.cards += std::ssize(*move.cardsUsed);
            ledger.bestPlay = std::max(ledger.bestPlay, move.score);
            ledger.multipleHands += move.racksCreated.size() > 1 ? 1 : 0;
            ASSERT_EQ(textOf(other.table.cards("//move/cards")), textOf(*move.cardsUsed));
            ASSERT_EQ(textOf(other.table.cards("//hand[1]")), textOf(move.racksCreated.front().rackContents));
            ASSERT_EQ(other.table.all("//hand[@type != 'HAND_INVALID']").size(), move.racksCreated.size());
        }
        // Restarts after turns 15, 30, 45 and so on. The references mover and other dangle from
        // then on, and the next turn fetches them anew.
        if (turn % 15 == 0) {
            const std::string sight = sightOf(*table.anna);
            table.crashAndRejoin();
            ASSERT_EQ(sightOf(*table.anna), sight);
        }
    }
    // A board this full shows that the game was played out and did not end early on passes.
    EXPECT_GT(table.anna->board.size(), 80U);
    expectSettled(*table.anna, ledgers["anna"], *table.bert);
    expectSettled(*table.bert, ledgers["bert"], *table.anna);
}

TEST(Play, ARefusedMoveChangesNothingAndIsAnsweredToItsSenderAlone) {
    Table table("friendlyGame");
    WirePlayer& mover = table.mover();
    WirePlayer& other = table.other(mover);
    const CardVO held = mover.rack().front();
    const auto pairsOf = [](std::string_view type, const CardList& cards) {
        return turnPairs({.moveType = std::string(type), .cardsUsed = cards});
    };
    MoveVO withJoker = mover.chooseMove();
    // Claims that the first card of a playable move is a joker. value() throws if the chosen move
    // uses no cards, so the deal must allow a play.
    withJoker.cardsUsed.value().front().isJoker = true;
    // Includes empty lists, one card named three times and positions at the limits of int. The
    // last two entries bypass turnPairs() to send raw data: markup broken off midway, and a type
    // that disagrees with its data.
    const Texts refused[] = {
        turnPairs(withJoker),
        pairsOf("play", {}),
        pairsOf("play", {held.at(8, 8)}),
        pairsOf("play", {held.at(8, 2)}),
        pairsOf("play", {held.at(2147483647, -2147483647)}),
        pairsOf("swapCards", {}),
        pairsOf("swapCards", {held, held, held}),
        pairsOf("swapJoker", {held.at(8, 8)}),
        pairsOf("swapJokerForTileOnBoard", {held.at(8, 8)}),
        pairsOf("skip", {}),
        {"type|pass", "data|<move type='pass'"},
        {"type|pass", "data|<move type='resign'/>"},
    };
    const std::string sight = sightOf(mover);
    other.drain();
    for (const auto& pairs : refused) {
        mover.sendToRoom(mover.room, "MSG_TURN", pairs);
        // A refusal is answered with the table as it stands, so the sender's sight must be
        // unchanged, last turn included.
        EXPECT_THAT(mover.takeUpdate().all("/*/message/@type"), ElementsAre("gameDetails", "gameTurn"));
        ASSERT_EQ(sightOf(mover), sight) << pairs.back();
    }
    EXPECT_THAT(other.drain(), IsEmpty());

    // The refusals did not use up the turn, so the same player may still move. The opponent learns
    // how many cards were swapped but not which, as the card elements come without attributes.
    mover.sendMove("swapCards", {held, mover.rack().back()});
    table.takeUpdates();
    EXPECT_EQ(other.table.all("//move/cards/card").size(), 2U);
    EXPECT_THAT(other.table.all("//move/cards/card/@*"), IsEmpty());

    // Four passes end a game. The swap took one off and this refused pass takes nothing, so 3 are
    // left.
    mover.sendMove("pass");
    EXPECT_FALSE(mover.takeUpdate().has("//lastTurn")) << "out of turn";
    EXPECT_EQ(mover.table["//passesUntilGameOver"], "3");
}

TEST(Play, AStoredGameThatCountedJokersPastTheLastCardReadsOnWithAnEmptyBag) {
    Table table("friendlyGame");
    // The server is down while its database is edited, and crashAndRejoin() starts it again on the
    // changed data.
    table.server.stop();
    // As earlier versions left a game whose deck ran out while both players were still due their jokers.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((table.server.dataFolder() / "tessaro.db").c_str(), &database), SQLITE_OK);
    // Expected and not asserted, so that the connection is closed even if the update fails.
    EXPECT_EQ(sqlite3_exec(database, "UPDATE games SET deck = '', cards_in_bag = 4; UPDATE seats SET cards_dealt = 3",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    table.crashAndRejoin();
    EXPECT_EQ(table.anna->table["//cardsInBag"], "0");
    EXPECT_EQ(table.bert->table["//cardsInBag"], "0");

    WirePlayer& mover = table.mover();
    const std::string sight = sightOf(mover);
    mover.sendMove("swapCards", {mover.rack().front()});
    mover.takeUpdate();
    EXPECT_EQ(sightOf(mover), sight) << "nothing is left to swap with";

    // The refused swap did not count, so the game must still be on before the fourth pass and over
    // after it.
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_FALSE(table.anna->isOver());
        table.mover().sendMove("pass");
        table.takeUpdates();
    }
    EXPECT_TRUE(table.anna->isOver());
    EXPECT_EQ(table.anna->table["//move/@type"], "pass");
}

TEST(Play, ResigningOutOfTurnEndsTheGameAndALateMoveIsNotAnswered) {
    Table table("adrenalineMode");
    WirePlayer& winner = table.mover();
    WirePlayer& loser = table.other(winner);
    // The winner leaves the room first, so the end reaches them as a change in the game list and
    // not as an update of the table.
    winner.send("u10", {winner.room});
    winner.take("u44");
    loser.sendMove("resign");
    EXPECT_EQ(loser.takeUpdate()["//move[@type='resign']/@userName"], loser.name);
    EXPECT_TRUE(loser.isOver());
    // Both paid 10 coins. The one who resigns stays at 90; the other receives 16 and has 106.
    EXPECT_EQ(loser.attribute("CREDITS"), "90");
    EXPECT_EQ(winner.attribute("CREDITS"), "106");
    EXPECT_EQ(winner.attribute("EXPERIENCE"), "0") << "the total is below zero";
    EXPECT_THAT(winner.drain(), AllOf(Contains("MESSAGE_gameUpdateForGameListEvent"), Not(Contains(GAME_UPDATE))));

    loser.drain();
    loser.sendMove("pass");
    loser.sendMove("resign");
    EXPECT_THAT(loser.drain(), IsEmpty());

    // The first visit after the end reports it as unseen, the second as seen, so the visit itself
    // sets the mark.
    for (const char* const hasSeenEnd : {"false", "true"}) {
        winner.join(winner.room);
        EXPECT_EQ(winner.takeJoin()["//*[@type='endGame']//seenEndOfGameList"], hasSeenEnd);
        winner.send("u10", {winner.room});
    }
    winner.sendToModule("UserManager-Static", "unRegisterGameToUser", {"gameID|" + winner.room});
    EXPECT_FALSE(winner.gameList().has("//message"));
    EXPECT_EQ(loser.gameList()["//state"], "GameOVER");
    EXPECT_EQ(winner.attribute("CREDITS"), "106");
}

TEST(Play, TheClockGoesOnAfterACrashAndThreeSkipsForfeit) {
    Table table("rankedMode");
    // Counted in milliseconds: a ranked turn lasts 180 seconds, of which up to ten may have gone
    // by.
    EXPECT_THAT(table.bert->table.number("//timeLeftInCurrentTurn"), AllOf(Ge(170'000), Le(180'000)));

    Table hurried("adrenalineMode", {"--turn-seconds", "180,1"});
    const std::string first = hurried.mover().name;
    hurried.takeUpdates();
    EXPECT_EQ(hurried.anna->table["//move[@type='skip']/@userName"], first);
    // The turn has moved on, so the other of the mover is the one who skipped, with two of three
    // skips left.
    EXPECT_EQ(hurried.other(hurried.mover()).table["//passesUntilGameOver"], "2");
    // The skips counted so far have to survive the restart. The first player already has one and
    // so reaches three before the opponent; had the counts begun again, the opponent, now on turn,
    // would get there first.
    hurried.crashAndRejoin();
    while (!hurried.bert->isOver()) {
        hurried.bert->takeUpdate();
    }
    EXPECT_EQ(hurried.bert->table["//move[@type='resign']/@userName"], first);
    EXPECT_EQ(hurried.bert->attribute("CREDITS"), first == "bert" ? "90" : "106");
}

// The first bar in a pair ends its key, so the text may contain bars itself.
void say(WirePlayer& player, const std::string& text) {
    player.sendToRoom(player.room, "MSG_CHAT", {"type|MSG_CHAT", "text|" + text});
}

std::ptrdiff_t countOf(const Texts& names, const std::string& name) {
    return std::ranges::count(names, name);
}

// Counts occurrences, which equals the number of lines as long as a line holds the part once.
std::size_t linesWith(const std::string& log, const std::string& part) {
    std::size_t count = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(Play, ChatReachesBothPlayersUnharmedAndWaitsForAnAbsentOne) {
    Table table;
    WirePlayer& anna = *table.anna;
    EXPECT_EQ(anna.table["//chatAllowed"], "true");
    // Holds the pair separator, markup, the end mark of a CDATA section and a ready-made entity,
    // which must arrive neither cut nor unescaped once too often.
    const std::string awkward = "a|b & <c> ]]> \"Привет\" &amp;";
    say(anna, awkward);
    EXPECT_EQ(anna.takeReply(CHAT)["/*/chat[@sender='msgPlayer'][@unread='false']"], awkward);
    EXPECT_EQ(table.bert->takeReply(CHAT)["/*/chat[@sender='msgOpponent'][@unread='true']"], awkward);

    // Tabs and line breaks stay, and other control characters go. Those that XML forbids would cost the link.
    say(anna, "\u0080tab\tand\nbreak\u009B[2J\x7F\u0085.");
    EXPECT_EQ(table.bert->takeReply(CHAT)["/*/chat"], "tab\tand\nbreak[2J.");
    // Anna is sent her own line as well. Taking it here lets the next take() find the line after
    // it.
    anna.take(CHAT);

    table.bert->send("u10", {anna.room});
    table.bert->drain();
    anna.sendToRoom(anna.room, "MSG_CHAT", {"type|MSG_CHAT", "text|Still there?"});
    anna.take(CHAT);
    EXPECT_THAT(table.bert->drain(), IsEmpty());

    // The reference anna dangles from here on. Bert's join brings the stored talk: the two lines
    // he was sent count as read, the one written in his absence as unread.
    table.crashAndRejoin();
    const Reply& joined = table.bert->table;
    EXPECT_THAT(joined.all("//*[@type='chat']/chat"), ElementsAre(awkward, "tab\tand\nbreak[2J.", "Still there?"));
    EXPECT_THAT(joined.all("//chat/@unread"), ElementsAre("false", "false", "true"));
    EXPECT_LT(joined.number("//chat[1]/@timestamp"), joined.number("//chat[2]/@timestamp"));
}

TEST(Play, OnlyPlayersWhoWereInvitedToAFriendlyGameMayChat) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna", "1001");
    WirePlayer bert(server.port(), "bert", "1002");
    const std::pair<std::function<void()>, const char*> starts[] = {
        {[&] { startGame(anna, bert, "rankedMode"); }, "false"},
        {[&] { startGame(anna, bert, "friendlyGame"); }, "false"},
        {[&] { startInvitedGame(anna, bert); }, "true"},
        {[&] {
             anna.search("friendlyGame", "1002");
             anna.takeJoin();
             bert.join(anna.room);
             bert.takeJoin();
             anna.takeUpdate();
         },
         "true"},
    };
    for (const auto& [start, isAllowed] : starts) {
        start();
        EXPECT_EQ(bert.table["//chatAllowed"], isAllowed);
        say(bert, "Hello");
        say(anna, "Hi");
        bert.sendMove("resign");
        EXPECT_EQ(anna.takeUpdate()["//move/@type"], "resign") << "a refused line costs no link";
        // Where chat is allowed Anna has two lines, Bert's and her own. The std::string is needed
        // because two char pointers would be compared by address.
        EXPECT_EQ(countOf(anna.drain(), CHAT), isAllowed == std::string("true") ? 2 : 0) << isAllowed;
        bert.drain();
    }
    // Two games without chat and two speakers make four refused lines, yet two entries in the log.
    EXPECT_EQ(linesWith(server.log(), "refused chat in a game without it"), 2U) << "once for each link";
}

TEST(Play, ChatPastTheRateIsDroppedAndTheLinkStays) {
    Table table;
    WirePlayer& anna = *table.anna;
    std::string flood;
    for (int count = 0; count < 3 * ChatLimits::BURST; ++count) {
        // A zero byte ends a frame. The frames go out in one write, so that they arrive together
        // and waiting time earns no further lines.
        flood += frameText("u70", {anna.room, "MSG_CHAT", "type|MSG_CHAT", "text|" + std::to_string(count)}) + '\0';
    }
    anna.connection().write(flood);
    EXPECT_EQ(countOf(anna.drain(), CHAT), ChatLimits::BURST);
    EXPECT_EQ(countOf(table.bert->drain(), CHAT), ChatLimits::BURST);

    // One interval earns one line: the next one goes through, and the one right after it is
    // dropped.
    std::this_thread::sleep_for(ChatLimits::LINE_INTERVAL);
    say(anna, "Sorry");
    EXPECT_EQ(table.bert->takeReply(CHAT)["/*/chat"], "Sorry");
    say(anna, "Really");
    table.mover().sendMove("pass");
    table.takeUpdates();
    // The one line is Anna's own copy of the apology; Bert has already taken his.
    EXPECT_EQ(countOf(anna.drain(), CHAT), 1);
    EXPECT_EQ(countOf(table.bert->drain(), CHAT), 0);
    EXPECT_EQ(linesWith(table.server.log(), "refused chat lines past the rate"), 1U);
}

TEST(Play, AStrangerCanDoNothingToAGame) {
    Table table("friendlyGame");
    const std::string room = table.anna->room;
    table.anna->drain();
    WirePlayer carl(table.server.port(), "carl");
    WireClient nameless(table.server.port());
    // One stranger has a name but no seat, the other has given no name. The cast gives both
    // entries the one pointer type that the braced list needs.
    for (WireClient* const stranger : {static_cast<WireClient*>(&carl), &nameless}) {
        stranger->send("u4", {room, ""});
        EXPECT_THAT(stranger->take("u72"), ElementsAre(room, "PERMISSION_DENIED"));
        stranger->sendToRoom(room, "MSG_TURN", turnPairs({.moveType = "resign"}));
        stranger->sendToRoom(room, "MSG_CHAT", {"type|MSG_CHAT", "text|Boo"});
        stranger->sendToRoom(room, "CANCEL");
        stranger->sendToModule("UserManager-Static", "unRegisterGameToUser", {"gameID|" + room});
        // Tries to pass a made-up table update through the server, first to Anna's own id and then
        // to the room.
        stranger->send("u2", {GAME_UPDATE, table.anna->clientID(), "", "<forged/>"});
        stranger->send("u1", {GAME_UPDATE, room, "true", "", "<forged/>"});
        EXPECT_THAT(stranger->drain(), IsEmpty());
    }
    // Anna was drained before the loop, so a message here would stem from the strangers. Her game
    // is still on although both tried to resign in it.
    EXPECT_THAT(table.anna->drain(), IsEmpty());
    EXPECT_EQ(table.anna->gameList()["//state"], "GamePLAY");
}

}  // namespace
}  // namespace tessaro::server
