/*
 * Checks the translation between the server's XML and the game's value objects in both directions.
 * Reading is lenient: missing elements, odd numbers and unknown names give defaults instead of
 * errors, and the tests pin down which default each case gets. The larger documents show that the
 * type of a message section decides which of its fields are taken over and which are ignored.
 * Writing is strict, so moves are compared as whole strings.
 */
#include "app/services/GameXMLCodec.h"

#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using platform::XmlElement;
using support::cards;
using support::textOf;
using testing::ElementsAre;

// A text that does not parse is reported but still returned. The check has to be an EXPECT, since
// an ASSERT cannot stand in a function that returns a value.
XmlElement parsed(std::string_view text) {
    auto document = XmlElement::parse(text);
    EXPECT_TRUE(document) << text;
    return document;
}

TEST(GameXMLCodec, ReadsCardsAsTheServerStatesThem) {
    // Every child counts as a card whatever its name, so the element called anything is read too
    // and seven cards come back.
    const auto read = GameXMLCodec::parseXMLToCardVOs(parsed(R"(<cards>
        <card/>
        <card suit='2' pips='5' x='7' y='8' wasPlayed='true'/>
        <anything suit='1' pips='99'/>
        <card suit='1' pips='99' isJoker='false'/>
        <card suit='4' pips='12'/>
        <card suit='9' pips='40' isJoker='yes'/>
        <card suit='x' pips='3.9'/>
    </cards>)"));
    // The size is asserted because the lines below index the list without a check.
    ASSERT_EQ(read.size(), 7U);

    EXPECT_EQ(read[0], CardVO(0, 0));  // suit 0, pips -1, off the board, neither joker nor played
    EXPECT_EQ(read[0].pips, CardVO::NO_VALUE);
    EXPECT_EQ(read[0].x, CardVO::OFF_BOARD);
    // Suit 2 with pips 5 is the five of hearts, and x and y become the 7,8 after the sign.
    EXPECT_EQ(textOf(read[1]), "5H@7,8");
    EXPECT_TRUE(read[1].wasPlayed);
    EXPECT_TRUE(read[2].isJoker);   // the pips alone make a joker
    EXPECT_FALSE(read[3].isJoker);  // unless the flag says otherwise
    EXPECT_EQ(read[4].suit, 4);
    // Numbers out of range are kept raw; whoever draws or names the card checks them.
    EXPECT_EQ(read[5].suit, 9);
    EXPECT_EQ(read[5].pips, 40);
    // The flag says yes, which is not the word true and so reads as false.
    EXPECT_FALSE(read[5].isJoker);
    // A suit that is no number becomes 0, and pips of 3.9 lose their fraction.
    EXPECT_EQ(read[6].suit, 0);
    EXPECT_EQ(read[6].pips, 3);
    // A suit without a name gives an empty text instead of failing.
    EXPECT_EQ(read[5].suit_toString(), "");

    // An element that does not exist gives an empty list, so callers may pass on a missing section
    // unchecked.
    EXPECT_TRUE(GameXMLCodec::parseXMLToCardVOs({}).empty());
}

TEST(GameXMLCodec, ReadsTheLastTurnWithItsHands) {
    const auto move = GameXMLCodec::parseXMLToMoveVO(parsed(R"(<lastTurn>
        <move type='play' playerID='12' userName='Bea'>
            <cards><card suit='2' pips='5' x='7' y='8'/><card suit='3' pips='5' x='8' y='8'/></cards>
            <total score='36' jokersUsed='1'/>
            <hands>
                <hand type='HAND_PAIR' score='12' multiplier='3'><card suit='2' pips='5'/><card suit='3' pips='5'/></hand>
                <hand type='HAND_SOMETHING' score='1' multiplier='1'/>
                <hand/>
            </hands>
        </move>
    </lastTurn>)"));

    // The XML says nothing about legality; a turn that the server reports is taken as legal.
    EXPECT_TRUE(move.MoveWasLegal);
    EXPECT_EQ(move.moveType, "play");
    EXPECT_EQ(move.playerID, "12");
    EXPECT_EQ(move.userName, "Bea");
    // The used cards are optional in a move, and orEmpty turns a missing list into an empty one.
    EXPECT_EQ(textOf(orEmpty(move.cardsUsed)), "5H@7,8 5S@8,8");
    // The total is read from its own element. It equals 12 times 3 here, but the hand keeps its
    // score and multiplier apart.
    EXPECT_EQ(move.score, 36);
    EXPECT_EQ(move.jokersUsed, 1);
    ASSERT_EQ(move.handsPlayed.size(), 3U);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ(move.handsPlayed[0], (HandVO{.type = "PA", .score = 12, .multiplier = 3, .cards = cards("5H 5S")}));
    // A hand with an unknown type or none is kept under the code --, so the number of hands still
    // matches the document.
    EXPECT_EQ(move.handsPlayed[1].type, "--");
    EXPECT_EQ(move.handsPlayed[2].type, "--");
}

TEST(GameXMLCodec, NamesEachHandByTheRulesCode) {
    // The last row differs from the first only in case and is not recognised, so the names must
    // match exactly.
    const struct {
        std::string_view wire, code;
    } cases[] = {
        {"HAND_PAIR", "PA"},           {"HAND_TWO_PAIRS", "TP"},   {"HAND_THREES", "3x"}, {"HAND_FULL_HOUSE", "FH"},
        {"HAND_FOURS", "4x"},          {"HAND_FLUSH", "FL"},       {"HAND_FIVES", "5x"},  {"HAND_STRAIGHT", "ST"},
        {"HAND_STRAIGHT_FLUSH", "SF"}, {"HAND_ROYAL_FLUSH", "RF"}, {"hand_pair", "--"},
    };
    for (const auto& [wire, code] : cases) {
        const auto hands =
            GameXMLCodec::parseXMLToVectorOfHandVO(parsed("<hands><hand type='" + std::string(wire) + "'/></hands>"));
        ASSERT_EQ(hands.size(), 1U);
        EXPECT_EQ(hands[0].type, code) << wire;
    }
}

TEST(GameXMLCodec, ABlankLastTurnGivesABlankLegalMove) {
    // The first text has no move at all and the second has one without contents; both must give
    // the same blank values.
    for (const auto* text : {"<lastTurn/>", "<lastTurn><move type='pass'/></lastTurn>"}) {
        const auto move = GameXMLCodec::parseXMLToMoveVO(parsed(text));
        EXPECT_TRUE(move.MoveWasLegal);
        // The list is present but empty, which is not the same as an optional without a value.
        EXPECT_EQ(move.cardsUsed, CardList{});
        EXPECT_TRUE(move.handsPlayed.empty());
        EXPECT_EQ(move.score, 0);
    }
    // Even an element that does not exist gives a usable move, with an empty type.
    EXPECT_EQ(GameXMLCodec::parseXMLToMoveVO({}).moveType, "");
    const auto withEmptyHands = GameXMLCodec::parseXMLToMoveVO(parsed("<lastTurn><move><hands/></move></lastTurn>"));
    EXPECT_TRUE(withEmptyHands.handsPlayed.empty());
}

TEST(GameXMLCodec, ReadsChatLinesAndScoreEntriesInDocumentOrder) {
    // A CDATA section cannot contain its own end mark, so the text is split after the two brackets
    // and goes on in a second section. The reader has to join both parts to get the message back.
    const auto lines = GameXMLCodec::parseXMLToChatVOs(parsed(R"(<message type='chat'>
        <chat sender='msgOpponent' timestamp='20' unread='true'><![CDATA[a & b < c ]]]]><![CDATA[> | Ω]]></chat>
        <chat sender='msgPlayer' timestamp='10.7'>hi</chat>
        <notChat/>
    </message>)"));
    // Unlike the card reader, this one goes by the element's name and skips notChat.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].sender, "msgOpponent");
    EXPECT_EQ(lines[0].message, "a & b < c ]]> | Ω");
    EXPECT_TRUE(lines[0].unread);
    // The fraction of 10.7 is dropped. The line also stays second despite its earlier time, so the
    // reader does not sort.
    EXPECT_EQ(lines[1].timestamp, 10);
    EXPECT_FALSE(lines[1].unread);

    const auto scores = GameXMLCodec::parseXMLToScoreVOs(
        parsed("<experience><entry position='1' id='Ada' value='300'/><row/></experience>"));
    // The row element is not skipped: it has none of the attributes and gives a blank score.
    EXPECT_THAT(scores, ElementsAre(ScoreVO{.username = "Ada", .position = 1, .score = 300}, ScoreVO{}));
    EXPECT_TRUE(GameXMLCodec::parseXMLToScoreVOs({}).empty());
}

TEST(GameXMLCodec, ReadsAGameListEntryByItsGameID) {
    // Both IDs are present and differ, so the result shows that a list entry takes gameID and not
    // id.
    const auto game = GameXMLCodec::readGameListEntry(parsed(R"(<message type='gameDetails'>
        <gameID>g17</gameID><id>other</id><stake>5</stake><gameMode>rankedMode</gameMode>
        <isYourTurn>true</isYourTurn><opponent>Bea</opponent><state>GamePLAY</state>
    </message>)"));
    // The whole object is compared, so a field not named here must have kept its default.
    EXPECT_EQ(*game, (GameVO{.gameID = "g17",
                             .gameState = "GamePLAY",
                             .gameMode = "rankedMode",
                             .stake = 5,
                             .isMyTurn = true,
                             .opponentName = "Bea"}));
}

// A reply with four sections, one of an unknown type whose ID must not leak into the game. Here
// the details carry both IDs again, but for a joined game it is id that counts.
constexpr std::string_view JOINED_GAME = R"(<reply>
    <message type='gameDetails'>
        <id>g17</id><gameID>ignored</gameID><state>GamePLAY</state><gameMode>friendlyGame</gameMode>
        <chatAllowed>true</chatAllowed>
    </message>
    <message type='joinGame'>
        <boardStatus>
            <cardsInBag>80</cardsInBag>
            <cardsOnBoard><card suit='0' pips='7' x='5' y='8'/></cardsOnBoard>
            <lastTurn><move type='swapCards' userName='Bea'><cards/></move></lastTurn>
        </boardStatus>
        <personalStatus>
            <isMyTurn>true</isMyTurn><score>14</score><passesUntilGameOver>2</passesUntilGameOver>
            <rack><card suit='1' pips='2'/><card suit='1' pips='99'/></rack>
        </personalStatus>
        <opponentStatus><name>Bea</name><score>9</score><rank>Novice</rank></opponentStatus>
        <timeLeftInCurrentTurn>1500.5</timeLeftInCurrentTurn>
    </message>
    <message type='chat'><chat sender='msgServer' timestamp='1'>Welcome</chat></message>
    <message type='somethingElse'><id>nope</id></message>
</reply>)";

TEST(GameXMLCodec, ReadsAJoinResult) {
    const auto joined = GameXMLCodec::readJoinResult(parsed(JOINED_GAME));
    // This reference points into joined, which has to stay alive as long as game is used.
    const GameVO& game = *joined.game;
    EXPECT_EQ(game.gameID, "g17");
    EXPECT_EQ(game.gameState, "GamePLAY");
    EXPECT_TRUE(game.chatAllowed);
    EXPECT_EQ(game.stake, -1);  // a join result carries none
    EXPECT_EQ(game.cardsLeftInBag, 80);
    // Suit 0 is clubs, so this card reads 7C at 5,8.
    EXPECT_EQ(textOf(game.cardsOnBoard), "7C@5,8");
    EXPECT_TRUE(game.isMyTurn);
    EXPECT_EQ(game.playersScore, 14);
    EXPECT_EQ(game.playerNumberOfPassesUntilAutoResign, 2);
    // The second card has pips 99 and no flag, which makes it a joker.
    EXPECT_EQ(textOf(game.playersRack.value()), "2D *");
    EXPECT_EQ(game.opponentName, "Bea");
    EXPECT_EQ(game.opponentScore, 9);
    EXPECT_EQ(game.opponentRank, "Novice");
    // The time left keeps its fraction, unlike the whole numbers that are read elsewhere.
    EXPECT_EQ(game.timeRemainingThisTurn, 1500.5);
    // The opponent's rack has no value while the game is still being played.
    EXPECT_FALSE(game.opponentRack);
    ASSERT_TRUE(joined.move);
    EXPECT_EQ(joined.move->moveType, "swapCards");
    // The optional is asserted before it is opened, as reading a missing value would end the test
    // with an exception or worse.
    ASSERT_TRUE(joined.chat);
    EXPECT_EQ(joined.chat->at(0).message, "Welcome");
}

TEST(GameXMLCodec, AGameThatWaitsOrHasStartedHasNoMove) {
    const auto joined = GameXMLCodec::readJoinResult(parsed(R"(<r>
        <message type='gameDetails'><id>g2</id><state>GamePREP</state></message>
        <message type='startGame'>
            <boardStatus><cardsInBag>90</cardsInBag><lastTurn><move type='play'/></lastTurn></boardStatus>
            <personalStatus><score>50</score><passesUntilGameOver>1</passesUntilGameOver></personalStatus>
            <opponentStatus><name>Bea</name><rank>Ace</rank><score>4</score></opponentStatus>
        </message>
        <message type='chat'/>
    </r>)"));
    // The document does contain a last turn, but for a game that is only starting it is not
    // reported.
    EXPECT_FALSE(joined.move);
    // The section says 1 pass, a score of 50 and an opponent's score of 4, yet the result has 3
    // passes and no points. A started game gets fixed opening values, while the opponent's rank is
    // still read.
    EXPECT_EQ(joined.game->playerNumberOfPassesUntilAutoResign, 3);
    EXPECT_EQ(joined.game->playersScore, 0);
    EXPECT_EQ(joined.game->opponentScore, 0);
    EXPECT_EQ(joined.game->opponentRank, "Ace");
    EXPECT_EQ(joined.game->stake, -1);
    ASSERT_TRUE(joined.chat);  // an empty chat section is still a chat list
    EXPECT_TRUE(joined.chat->empty());

    // Without a chat section the optional stays empty, so callers can tell no news from an empty
    // chat.
    const auto bare = GameXMLCodec::readJoinResult(parsed("<r><message type='gameDetails'><id>g2</id></message></r>"));
    EXPECT_FALSE(bare.chat);
    EXPECT_FALSE(bare.move);
}

TEST(GameXMLCodec, AnEndedGameShowsTheOpponentsRackAndFacebookID) {
    // There is no gameDetails section here, and the rest of the result must be read all the same.
    const auto joined = GameXMLCodec::readJoinResult(parsed(R"(<r><message type='endGame'>
        <boardStatus><cardsInBag>0</cardsInBag></boardStatus>
        <personalStatus><score>120</score><seenEndOfGameList>true</seenEndOfGameList></personalStatus>
        <opponentStatus><name>Bea</name><score>99</score><facebookID>555</facebookID>
            <rack><card suit='3' pips='13'/></rack></opponentStatus>
    </message></r>)"));
    EXPECT_TRUE(joined.game->hasSeenEndOfGame);
    EXPECT_EQ(joined.game->opponentFacebookID, "555");
    // The rack sent with an ended game is read like any other, and suit 3 with pips 13 is the king
    // of spades.
    EXPECT_EQ(textOf(joined.game->opponentRack.value()), "KS");
    EXPECT_EQ(joined.game->playersScore, 120);
    ASSERT_TRUE(joined.move);  // without a last turn, a blank one
    EXPECT_EQ(joined.move->moveType, "");
}

TEST(GameXMLCodec, ReadsAnUpdateOfTheOpenGame) {
    const auto turn = GameXMLCodec::readGameUpdate(parsed(R"(<r>
        <message type='gameDetails'><id>g17</id><state>GameOVER</state><chatAllowed>true</chatAllowed></message>
        <message type='gameTurn'>
            <boardStatus><cardsInBag>3</cardsInBag><cardsOnBoard><card suit='0' pips='7'/></cardsOnBoard>
                <lastTurn><move type='resign' userName='Bea'/></lastTurn></boardStatus>
            <personalStatus><isMyTurn>false</isMyTurn><score>30</score><passesUntilGameOver>3</passesUntilGameOver>
                <seenEndOfGameList>true</seenEndOfGameList><rack/></personalStatus>
            <opponentStatus><name>Bea</name><rank>Ace</rank><score>12</score></opponentStatus>
            <timeLeftInCurrentTurn>60000</timeLeftInCurrentTurn>
        </message>
    </r>)"));
    const GameVO& game = *turn.game;
    EXPECT_EQ(game.gameState, "GameOVER");
    // The details say that chat is allowed, but an update does not take that over and leaves the
    // default.
    EXPECT_FALSE(game.chatAllowed);
    EXPECT_EQ(game.cardsLeftInBag, 3);
    EXPECT_TRUE(game.cardsOnBoard.empty());  // a turn's update does not report the board
    // The name is in the document too; from a turn the opponent's score is taken but not the name,
    // so a caller must not overwrite a known name with this one.
    EXPECT_EQ(game.opponentName, "");
    EXPECT_EQ(game.opponentScore, 12);
    EXPECT_FALSE(game.opponentRack);
    // An empty rack element gives a list without cards, while the opponent's missing rack above
    // gives no list at all.
    EXPECT_EQ(game.playersRack, CardList{});
    EXPECT_TRUE(game.hasSeenEndOfGame);
    EXPECT_EQ(game.timeRemainingThisTurn, 60000);
    ASSERT_TRUE(turn.move);
    EXPECT_EQ(turn.move->moveType, "resign");

    const auto started = GameXMLCodec::readGameUpdate(parsed(R"(<r>
        <message type='gameDetails'><id>g17</id></message>
        <message type='startGame'><opponentStatus><name>Bea</name><rank>Ace</rank></opponentStatus></message>
    </r>)"));
    // A start is the other kind of update: it brings no move, but it does carry the opponent's
    // name and rank, and the passes begin at 3.
    EXPECT_FALSE(started.move);
    EXPECT_EQ(started.game->playerNumberOfPassesUntilAutoResign, 3);
    EXPECT_EQ(started.game->opponentName, "Bea");
    EXPECT_EQ(started.game->opponentRank, "Ace");
}

TEST(GameXMLCodec, WritesMovesByteForByte) {
    // Starts from a joker and gives it a suit and the pips 99, so that the row below can show both
    // being written along with the flag.
    const auto joker = [] {
        CardVO card = support::card("*");
        card.suit = 2;
        card.pips = 99;
        return card;
    }();
    // Order of attributes, quotes and spaces all count here. A card writes x and y only if it lies
    // on the board, and isJoker only if it is one.
    const struct {
        MoveVO move;
        std::optional<std::string_view> xml;
    } cases[] = {
        {{.moveType = "play", .cardsUsed = cards("5H@7,8")},
         "<?xml version='1.0' encoding='UTF-8'?><move type='play'><cards><card pips='5' suit='2' x='7' y='8' />"
         "</cards></move>"},
        {{.moveType = "swapJoker", .cardsUsed = cards("5H@7,8 6H@1,1")},
         "<?xml version='1.0' encoding='UTF-8'?><move type='swapJoker' x='7' y='8' />"},
        {{.moveType = "swapJokerForTileOnBoard", .cardsUsed = cards("*")},
         "<?xml version='1.0' encoding='UTF-8'?><move type='swapJokerForTileOnBoard' x='-1' y='-1' />"},
        {{.moveType = "swapCards", .cardsUsed = CardList{joker, cards("KS").front()}},
         "<?xml version='1.0' encoding='UTF-8'?><move type='swapCards'><cards><card pips='99' suit='2' "
         "isJoker='true' /><card pips='13' suit='3' /></cards></move>"},
        {{.moveType = "pass", .cardsUsed = CardList{}},
         "<?xml version='1.0' encoding='UTF-8'?><move type='pass'><cards></cards></move>"},
        {{.moveType = "resign"}, "<?xml version='1.0' encoding='UTF-8'?><move type='resign'></move>"},
        {{.moveType = "swapJoker", .cardsUsed = CardList{}}, std::nullopt},
        {{.moveType = "swapJokerForTileOnBoard"}, std::nullopt},
    };
    // The two joker swaps take their place from the first card alone: 6H at 1,1 is ignored, and a
    // card off the board gives -1. Without a card there is no place to write, so the result has no
    // value. For other moves an empty list still writes an empty cards element, while a missing
    // list writes none.
    for (const auto& [move, xml] : cases) {
        EXPECT_EQ(GameXMLCodec::parseMoveVOtoXML(move), xml) << move.moveType;
    }
}

TEST(GameXMLCodec, ReadsValuesLeniently) {
    // The fraction is cut off towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(GameXMLCodec::integer(std::string("-7.9")), -7);
    EXPECT_EQ(GameXMLCodec::integer(std::string("seven")), 0);
    // This number does not fit into 32 bits and gives 0, the same as a text that is no number, and
    // not the largest value.
    EXPECT_EQ(GameXMLCodec::integer(std::string("99999999999")), 0);
    EXPECT_EQ(GameXMLCodec::integer(std::optional<std::string>()), 0);
    // Only the lower-case word counts as true.
    EXPECT_FALSE(GameXMLCodec::flag(std::string("TRUE")));
    EXPECT_FALSE(GameXMLCodec::flag(std::optional<std::string>()));
    const auto document = parsed("<r><message type='a'>1</message><message type='b'>2</message>"
                                 "<message type='a'>3</message></r>");
    // Two sections have this type: section returns the first, while sections returns both and
    // passes over b.
    EXPECT_EQ(GameXMLCodec::section(document, "a").text(), "1");
    EXPECT_EQ(GameXMLCodec::sections(document, "a").size(), 2U);
    // A type that does not occur gives an element that tests as false, which the readers above
    // accept as input.
    EXPECT_FALSE(GameXMLCodec::section(document, "c"));
}

}  // namespace
}  // namespace tessaro
