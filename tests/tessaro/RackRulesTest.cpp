#include "tessaro/RackRules.h"

#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using support::cards;

TEST(RackRules, NeedsACardOfItsOwnForEachCardLaid) {
    const CardList rack = cards("7H 7H 9C *");

    EXPECT_TRUE(rackHolds(rack, cards("7H@1,1 *KS@1,2 7H@1,3")));
    EXPECT_FALSE(rackHolds(rack, cards("9C 9C")));
    EXPECT_FALSE(rackHolds(rack, cards("9D")));
    EXPECT_FALSE(rackHolds(rack, cards("*7H *7H")));
    EXPECT_FALSE(rackHolds(cards("*7H"), cards("7H")));
}

TEST(RackRules, DeductsTheCardsLeftAtTheEnd) {
    EXPECT_EQ(rackDeduction({}), 0);
    EXPECT_EQ(rackDeduction(cards("* KH")), -30);
    EXPECT_EQ(rackDeduction(cards("AS JC 10D 2H")), -33);
}

}  // namespace
}  // namespace tessaro
