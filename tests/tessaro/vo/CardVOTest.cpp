#include "tessaro/vo/gamevo/CardVO.h"

#include "support/tessaro/CardText.h"
#include "tessaro/vo/gamevo/RackVO.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using support::card;
using support::cards;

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
            written.isJoker = suit % 2 == 0;
            EXPECT_EQ(written.pips, pips);
            EXPECT_EQ(CardVO::createCardFromString(written.toString()), written);
        }
    }
}

TEST(CardVO, ReadsDamagedTextLeniently) {
    const struct {
        std::string_view text, reading;
    } cases[] = {
        {"", ",??,0,-1,-1"},
        {"H,Q,0,5", ",??,0,-1,-1"},
        {"H,Q,0,5,8,1", ",??,0,-1,-1"},
        {"X,JKR,0,1,1", ",JKR,0,1,1"},
        {"D,11,0,2,2", "D,??,0,2,2"},
        {"S,A,1,3x,", "S,A,1,0,0"},
        {"S,A,yes,99999999999,nan", "S,A,0,0,0"},
    };
    for (const auto& [text, reading] : cases) {
        EXPECT_EQ(CardVO::createCardFromString(text).toString(), reading) << text;
    }
}

TEST(CardVO, ComparesByRowThenColumnThenRank) {
    EXPECT_EQ(CardVO::compareTo(card("KS@3,8"), card("2C@7,8")), -4);
    EXPECT_EQ(CardVO::compareTo(card("KS@5,2"), card("2C@5,9")), -7);
    EXPECT_EQ(CardVO::compareTo(card("AC@1,2"), card("KC@3,4")), 1);
    EXPECT_LT(CardVO::compareTo(card("AC@1,2"), card("2D@3,4")), 0);
    EXPECT_EQ(CardVO::compareTo(card("AC"), card("KD")), 0);
}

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
