#include "tessaro/Dealing.h"

#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

using support::cards;
using support::textOf;

Chance always(double number) {
    return [number] { return number; };
}

TEST(Dealing, DealsTheStartRowAndThenBothRacksFromTheFront) {
    const OpeningDeal deal = dealOpening(always(0));

    EXPECT_EQ(deal.cardsOnBoard, support::cardsAt(5, 8, "AC AC AD AD AH AH AS"));
    EXPECT_EQ(textOf(deal.firstRack), "AS 2C 2C 2D 2D 2H 2H");
    EXPECT_EQ(textOf(deal.secondRack), "2S 2S 3C 3C 3D 3D 3H");
    EXPECT_EQ(deal.deck.size(), 83);
    EXPECT_EQ(deal.cardsLeftInBag, 87);
    EXPECT_FALSE(deal.firstPlayerStarts);
    EXPECT_TRUE(dealOpening(always(0.51)).firstPlayerStarts);
}

TEST(Dealing, ShufflesByDrawingFromWhatIsLeft) {
    CardList deck = cards("AC 2C 3C 4C");
    shuffleCards(deck, always(0.5));
    EXPECT_EQ(textOf(deck), "3C 2C 4C AC");

    shuffleCards(deck, always(std::nextafter(1.0, 0.0)));
    EXPECT_EQ(textOf(deck), "AC 4C 2C 3C");
}

TEST(Dealing, MakesTheEleventhAndTwentyFirstCountedCardsJokers) {
    const struct {
        std::string_view deck;
        int count, cardsDealt;
        std::string_view dealt, rest;
    } cases[] = {
        {"AC 2C 3C", 3, 9, "AC * 2C", "3C"},
        {"AC 2C", 3, 9, "AC *", "2C"},
        {"AC 2C 3C 4C 5C", 5, 18, "AC 2C * 3C 4C", "5C"},
        {"AC 2C", 2, 11, "AC 2C", ""},
        {"", 4, 10, "", ""},
        {"AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC", 13, UNCOUNTED_DEAL, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC", ""},
    };
    for (const auto& [text, count, cardsDealt, dealt, rest] : cases) {
        CardList deck = cards(text);
        EXPECT_EQ(textOf(shiftFromDeck(deck, count, cardsDealt)), dealt) << text;
        EXPECT_EQ(textOf(deck), rest) << text;
    }
}

}  // namespace
}  // namespace tessaro
