/*
 * Checks the text form and ordering of a single card, and the reading of played lines that embed
 * such cards. A card is written as suit, pips, joker flag, column and row, separated by commas,
 * and reading it back restores the same card for the values a game uses. Damaged text still yields
 * a card, with fallback values in place of what cannot be read. A line's text wraps several cards
 * together with its score, hand and multiplier, so it relies on the card reader.
 */
#include "tessaro/vo/gamevo/CardVO.h"

#include "support/tessaro/CardText.h"
#include "tessaro/vo/gamevo/RackVO.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using support::card;
using support::cards;

// An unknown suit or pips falls back to the blank card, whose cell is -1,-1. Building a card with
// joker pips also sets its joker flag.
TEST(CardVO, KeepsOnlySuitsAndPipsThatExist) {
    EXPECT_EQ(CardVO().toString(), ",??,0,-1,-1");
    EXPECT_EQ(CardVO(7, 14), CardVO());
    EXPECT_EQ(CardVO(-1, 0), CardVO());
    EXPECT_EQ(CardVO(CardVO::HEARTS, CardVO::JOKER).toString(), "H,JKR,1,-1,-1");
    EXPECT_EQ(CardVO(CardVO::HEARTS, CardVO::QUEEN).at(5, 8).toString(), "H,Q,0,5,8");
}

TEST(CardVO, SurvivesItsTextForm) {
    for (int suit = CardVO::CLUBS; suit <= CardVO::NO_SUIT; ++suit) {
        for (const int pips : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99}) {
            CardVO written = CardVO(suit, pips).at(suit - 1, 16);
            // The flag is set by suit alone, so the round trip covers plain pips with the flag and
            // joker pips without it. Reading must take both from the text and not derive one from
            // the other.
            written.isJoker = suit % 2 == 0;
            EXPECT_EQ(written.pips, pips);
            EXPECT_EQ(CardVO::createCardFromString(written.toString()), written);
        }
    }
}

// Text without exactly five fields gives the blank card at -1,-1. With five fields each one is
// read on its own and a bad one falls back alone, so four bare commas give cell 0,0 and not -1,-1.
TEST(CardVO, ReadsDamagedTextLeniently) {
    // Texts come from stored games and from peers, so whatever they hold reads as it always has.
    const struct {
        std::string_view text, reading;
    } cases[] = {
        {"", ",??,0,-1,-1"},
        {",", ",??,0,-1,-1"},
        {",,,,", ",??,0,0,0"},
        {",,,,,", ",??,0,-1,-1"},
        {"H,Q,0,5", ",??,0,-1,-1"},
        {"H,Q,0,5,8,1", ",??,0,-1,-1"},
        {"H,Q,0,5,8,", ",??,0,-1,-1"},
        {",H,Q,0,5,8", ",??,0,-1,-1"},
        {"H,Q,0,5,8~D,2,0,6,8", ",??,0,-1,-1"},
        {"H;Q;0;5;8", ",??,0,-1,-1"},
        {",JKR,1,-1,-1", ",JKR,1,-1,-1"},
        {"H,JKR,0,5,6", "H,JKR,0,5,6"},
        // Letters are matched whole and as they are written.
        {"X,JKR,0,1,1", ",JKR,0,1,1"},
        {"h,q,0,1,1", ",??,0,1,1"},
        {"HH,Q,0,1,1", ",Q,0,1,1"},
        {" H,Q,0,1,1", ",Q,0,1,1"},
        {"H ,Q,0,1,1", ",Q,0,1,1"},
        {"D,11,0,2,2", "D,??,0,2,2"},
        {"D,1,0,2,2", "D,??,0,2,2"},
        {"D,0,0,2,2", "D,??,0,2,2"},
        {"D,JK,0,2,2", "D,??,0,2,2"},
        {"D,JKRX,0,2,2", "D,??,0,2,2"},
        {"D,??,0,2,2", "D,??,0,2,2"},
        {"D,010,0,2,2", "D,??,0,2,2"},
        {"D, 2,0,2,2", "D,??,0,2,2"},
        // Only "1" makes a joker.
        {"S,A,1,3x,", "S,A,1,0,0"},
        {"S,A,yes,99999999999,nan", "S,A,0,0,0"},
        {"S,A,2,1,1", "S,A,0,1,1"},
        {"S,A,01,1,1", "S,A,0,1,1"},
        {"S,A,1 ,1,1", "S,A,0,1,1"},
        {"S,A,,1,1", "S,A,0,1,1"},
        // A cell is any decimal number, cut toward zero; anything else, or past the range of int, is 0.
        {"S,A,0, 5,5", "S,A,0,0,5"},
        {"S,A,0,5 ,5", "S,A,0,0,5"},
        {"S,A,0,+5,\t5", "S,A,0,0,0"},
        {"S,A,0,5,5\n", "S,A,0,5,0"},
        {"S,A,0,-5,-0", "S,A,0,-5,0"},
        {"S,A,0,-,5", "S,A,0,0,5"},
        {"S,A,0,007,-007", "S,A,0,7,-7"},
        {"S,A,0,2147483647,-2147483648", "S,A,0,2147483647,-2147483648"},
        {"S,A,0,2147483648,-2147483649", "S,A,0,0,0"},
        {"S,A,0,99999999999999999999,-99999999999999999999", "S,A,0,0,0"},
        {"S,A,0,2147483647.5,-2147483648.5", "S,A,0,0,0"},
        {"S,A,0,2147483646.9,-2147483647.9", "S,A,0,2147483646,-2147483647"},
        {"S,A,0,2147483647.0000000001,3e9", "S,A,0,2147483647,0"},
        {"S,A,0,2.9,-2.9", "S,A,0,2,-2"},
        {"S,A,0,.5,5.", "S,A,0,0,5"},
        {"S,A,0,1e2,1E-2", "S,A,0,100,0"},
        {"S,A,0,1.5e1,-1.5e1", "S,A,0,15,-15"},
        {"S,A,0,1e400,-1e400", "S,A,0,0,0"},
        {"S,A,0,1e-400,0e0", "S,A,0,0,0"},
        {"S,A,0,12345678901234567890e-10,000000000000000000000000000000042", "S,A,0,1234567890,42"},
        {"S,A,0,0x1A,1a", "S,A,0,0,0"},
        {"S,A,0,inf,-infinity", "S,A,0,0,0"},
        {"S,A,0,NaN,nan(1)", "S,A,0,0,0"},
        {"S,A,0,INF,e5", "S,A,0,0,0"},
    };
    // The range is tested before the fraction is cut, so 2147483647.5 becomes 0 although cutting
    // first would make it fit. 2147483647.0000000001 passes because a double cannot hold so small
    // a fraction at that size. An exponent is applied before cutting: 1.5e1 is 15 and 1E-2 is 0.
    for (const auto& [text, reading] : cases) {
        const CardVO card = CardVO::createCardFromString(text);
        EXPECT_EQ(card.toString(), reading) << text;
        // The expected reading is itself valid card text, so parsing it must give an equal card.
        // This also compares fields that toString() could blur.
        EXPECT_EQ(card, CardVO::createCardFromString(reading)) << text;
    }
}

TEST(CardVO, WritesWhatItHoldsEvenOutOfRange) {
    const struct {
        int suit, pips, x, y;
        bool isJoker;
        std::string_view text;
    } cases[] = {
        {CardVO::CLUBS, CardVO::ACE, 0, 0, false, "C,A,0,0,0"},
        {CardVO::SPADE, CardVO::JOKER, 100, -12, true, "S,JKR,1,100,-12"},
        {CardVO::DIAMONDS, 10, 19, 4, false, "D,10,0,19,4"},
        {7, 14, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false,
         ",??,0,-2147483648,2147483647"},
        {-1, 0, 0, 0, true, ",??,1,0,0"},
        {CardVO::NO_SUIT, CardVO::NO_VALUE, 1234567, -7654321, false, ",??,0,1234567,-7654321"},
    };
    for (const auto& [suit, pips, x, y, isJoker, text] : cases) {
        CardVO card;
        card.suit = suit;
        card.pips = pips;
        card.x = x;
        card.y = y;
        card.isJoker = isJoker;
        EXPECT_EQ(card.toString(), text);
    }
}

// Cards in one row differ by column, 3 - 7 = -4, and cards in one column by row, 2 - 9 = -7. Rank
// decides when both differ, and there the ace sits one above the king yet below the two. Two cards
// without a cell share the row and column -1, so they compare equal whatever their rank.
TEST(CardVO, ComparesByRowThenColumnThenRank) {
    EXPECT_EQ(CardVO::compareTo(card("KS@3,8"), card("2C@7,8")), -4);
    EXPECT_EQ(CardVO::compareTo(card("KS@5,2"), card("2C@5,9")), -7);
    EXPECT_EQ(CardVO::compareTo(card("AC@1,2"), card("KC@3,4")), 1);
    EXPECT_LT(CardVO::compareTo(card("AC@1,2"), card("2D@3,4")), 0);
    EXPECT_EQ(CardVO::compareTo(card("AC"), card("KD")), 0);
}

// The steps are joined without a separator. The run reads as 0, -1, -1, -1 and 12: each pips step
// is the previous card minus the next, and king to ace is 13 - 1. The suits read as 0, 3 and -2.
TEST(CardVO, SpellsTheStepsBetweenCards) {
    EXPECT_EQ(CardVO::evaluatePips({}), "0");
    EXPECT_EQ(CardVO::evaluatePips(cards("10C JC QC KC AC")), "0-1-1-112");
    EXPECT_EQ(CardVO::evaluateSuits(cards("2C 2S 2D")), "03-2");
}

TEST(CardVO, NamesItsFace) {
    EXPECT_EQ(card("*10S").pips_toString(), "10");
    EXPECT_EQ(card("*10S").suit_toString(), "spade");
    EXPECT_EQ(card("AD").pips_toString(), "ace");
    EXPECT_EQ(card("AD").suit_toString(), "diamond");
    EXPECT_EQ(card("*").pips_toString(), "");
    EXPECT_EQ(card("*").suit_toString(), "");
}

// A # ends a line, & separates its cards, score, hand and multiplier, and ~ separates the cards.
// The text after the final # is empty but still counts as a line, holding one blank card and
// multiplier 0. The first expected line leaves out its multiplier because 1 is the default.
TEST(RackVO, ReadsLinesFromText) {
    const auto lines = RackVO::createRackFromString("H,2,0,5,8~D,2,0,6,8&4&PA&1#");

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        lines[0],
        (RackVO{.CardsPlayed = 2, .RackHandFormed = "PA", .RackScore = 4, .rackContents = cards("2H@5,8 2D@6,8")}));
    EXPECT_EQ(lines[1], (RackVO{.CardsPlayed = 1, .RackMultiplier = 0, .rackContents = {CardVO()}}));
}

}  // namespace
}  // namespace tessaro
