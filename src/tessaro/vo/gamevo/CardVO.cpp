#include "tessaro/vo/gamevo/CardVO.h"

#include "tessaro/constants/CardPips.h"
#include "tessaro/constants/CardSuits.h"
#include "tessaro/vo/TextFields.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessaro {

namespace {

/// A suit or a pips value, with its letter in the text form and its face name.
struct Naming {
    int value;
    std::string_view letter;
    std::string_view name;
};

// The last row of each table stands for everything that the others do not name.
constexpr Naming SUIT_NAMINGS[] = {
    {CardVO::CLUBS, "C", CardSuits::CLUBS},    {CardVO::DIAMONDS, "D", CardSuits::DIAMONDS},
    {CardVO::HEARTS, "H", CardSuits::HEARTS},  {CardVO::SPADE, "S", CardSuits::SPADES},
    {CardVO::NO_SUIT, "", CardSuits::NO_SUIT},
};

constexpr Naming PIPS_NAMINGS[] = {
    {CardVO::ACE, "A", CardPips::ACE},
    {2, "2", CardPips::TWO},
    {3, "3", CardPips::THREE},
    {4, "4", CardPips::FOUR},
    {5, "5", CardPips::FIVE},
    {6, "6", CardPips::SIX},
    {7, "7", CardPips::SEVEN},
    {8, "8", CardPips::EIGHT},
    {9, "9", CardPips::NINE},
    {10, "10", CardPips::TEN},
    {CardVO::JACK, "J", CardPips::JACK},
    {CardVO::QUEEN, "Q", CardPips::QUEEN},
    {CardVO::KING, "K", CardPips::KING},
    {CardVO::JOKER, "JKR", CardPips::JOKER},
    {CardVO::NO_VALUE, "??", CardPips::NO_PIPS},
};

template <class Key>
const Naming& lookUp(std::span<const Naming> table, Key Naming::* column, Key key) {
    return *std::ranges::find(table.first(table.size() - 1), key, column);
}

const Naming& suitNaming(int suit) {
    return lookUp(SUIT_NAMINGS, &Naming::value, suit);
}

const Naming& pipsNaming(int pips) {
    return lookUp(PIPS_NAMINGS, &Naming::value, pips);
}

// Cards come from outside with any numbers in them, so the plain difference could overflow.
int difference(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a - b, Limits::min(), Limits::max()));
}

std::int64_t rankOf(const CardVO& card) {
    constexpr std::int64_t SUIT_WEIGHT = 100;
    return card.suit * SUIT_WEIGHT + card.pips + (card.pips == CardVO::ACE ? CardVO::KING : 0);
}

template <class Step>
std::string stepsBetween(std::span<const CardVO> cards, Step step) {
    std::string text = "0";
    for (std::size_t index = 1; index < cards.size(); ++index) {
        text += std::to_string(step(cards[index - 1], cards[index]));
    }
    return text;
}

}  // namespace

CardVO::CardVO(int suit, int pips)
    : suit(suitNaming(suit).value), pips(pipsNaming(pips).value), isJoker(pips == JOKER) {}

CardVO CardVO::createCardFromString(std::string_view text) {
    enum Field { SUIT, PIPS, JOKER_FLAG, COLUMN, ROW, FIELD_COUNT };
    const auto fields = TextFields::fieldsOf(text, ',');
    if (fields.size() != FIELD_COUNT) {
        return {};
    }
    CardVO card(lookUp(SUIT_NAMINGS, &Naming::letter, fields[SUIT]).value,
                lookUp(PIPS_NAMINGS, &Naming::letter, fields[PIPS]).value);
    card.isJoker = fields[JOKER_FLAG] == "1";
    return card.at(TextFields::integerOf(fields[COLUMN]), TextFields::integerOf(fields[ROW]));
}

int CardVO::compareTo(const CardVO& a, const CardVO& b) {
    if (a.y == b.y) {
        return difference(a.x, b.x);
    }
    if (a.x == b.x) {
        return difference(a.y, b.y);
    }
    return difference(rankOf(a), rankOf(b));
}

std::string CardVO::evaluatePips(std::span<const CardVO> cards) {
    return stepsBetween(
        cards, [](const CardVO& previous, const CardVO& next) { return difference(previous.pips, next.pips); });
}

std::string CardVO::evaluateSuits(std::span<const CardVO> cards) {
    return stepsBetween(
        cards, [](const CardVO& previous, const CardVO& next) { return difference(next.suit, previous.suit); });
}

std::string CardVO::toString() const {
    return std::string(suitNaming(suit).letter) + ',' + std::string(pipsNaming(pips).letter) +
           (isJoker ? ",1," : ",0,") + std::to_string(x) + ',' + std::to_string(y);
}

std::string_view CardVO::pips_toString() const {
    return pipsNaming(pips).name;
}

std::string_view CardVO::suit_toString() const {
    return suitNaming(suit).name;
}

CardVO CardVO::at(int column, int row) const {
    CardVO moved = *this;
    moved.x = column;
    moved.y = row;
    return moved;
}

const CardList& orEmpty(const std::optional<CardList>& cards) {
    static const CardList NO_CARDS;
    return cards ? *cards : NO_CARDS;
}

}  // namespace tessaro
