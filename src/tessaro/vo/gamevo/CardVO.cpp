#include "tessaro/vo/gamevo/CardVO.h"

#include "tessaro/constants/CardPips.h"
#include "tessaro/constants/CardSuits.h"
#include "tessaro/vo/TextFields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tessaro {

namespace {

/// A suit or a pips value, with its letter in the text form and its face name.
struct Naming {
    int value;
    std::string_view letter;
    std::string_view name;
};

/// A table of namings in which a row is found in one step, by its value or by its letter. The last row stands for
/// everything that the others do not name.
template <std::size_t Size>
class Namings {
public:
    // Evaluated at compile time, where a value out of range or two letters that end alike stop the build.
    consteval explicit Namings(const Naming (&rows)[Size]) {
        std::ranges::copy(rows, _rows.begin());
        _rowOfValue.fill(LAST_ROW);
        _rowOfLastCharacter.fill(LAST_ROW);
        for (std::uint8_t row = 0; row < LAST_ROW; ++row) {
            _rowOfValue.at(rows[row].value) = row;
            auto& ending = _rowOfLastCharacter.at(static_cast<unsigned char>(rows[row].letter.back()));
            if (ending != LAST_ROW) {
                throw std::logic_error("two letters end in the same character");
            }
            ending = row;
        }
    }

    [[nodiscard]] const Naming& ofValue(int value) const {
        const bool isIndexed = value >= 0 && value < static_cast<int>(VALUE_COUNT);
        return _rows[isIndexed ? _rowOfValue[value] : LAST_ROW];
    }

    [[nodiscard]] const Naming& ofLetter(std::string_view letter) const {
        if (letter.empty()) {
            return _rows[LAST_ROW];
        }
        // Only the row whose letter ends as this one does can match it.
        const Naming& naming = _rows[_rowOfLastCharacter[static_cast<unsigned char>(letter.back())]];
        return naming.letter == letter ? naming : _rows[LAST_ROW];
    }

private:
    static constexpr std::uint8_t LAST_ROW = Size - 1;
    static constexpr std::size_t VALUE_COUNT = CardVO::JOKER + 1;

    std::array<Naming, Size> _rows{};
    std::array<std::uint8_t, VALUE_COUNT> _rowOfValue{};
    std::array<std::uint8_t, std::numeric_limits<unsigned char>::max() + 1> _rowOfLastCharacter{};
};

constexpr Naming SUIT_ROWS[] = {
    {CardVO::CLUBS, "C", CardSuits::CLUBS},    {CardVO::DIAMONDS, "D", CardSuits::DIAMONDS},
    {CardVO::HEARTS, "H", CardSuits::HEARTS},  {CardVO::SPADE, "S", CardSuits::SPADES},
    {CardVO::NO_SUIT, "", CardSuits::NO_SUIT},
};

constexpr Naming PIPS_ROWS[] = {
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

constexpr Namings SUIT_NAMINGS(SUIT_ROWS);
constexpr Namings PIPS_NAMINGS(PIPS_ROWS);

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
    : suit(SUIT_NAMINGS.ofValue(suit).value), pips(PIPS_NAMINGS.ofValue(pips).value), isJoker(pips == JOKER) {}

CardVO CardVO::createCardFromString(std::string_view text) {
    enum Field { SUIT, PIPS, JOKER_FLAG, COLUMN, ROW, FIELD_COUNT };
    const auto fields = TextFields::exactFieldsOf<FIELD_COUNT>(text, ',');
    if (!fields) {
        return {};
    }
    CardVO card;
    card.suit = SUIT_NAMINGS.ofLetter((*fields)[SUIT]).value;
    card.pips = PIPS_NAMINGS.ofLetter((*fields)[PIPS]).value;
    card.isJoker = (*fields)[JOKER_FLAG] == "1";
    card.x = TextFields::integerOf((*fields)[COLUMN]);
    card.y = TextFields::integerOf((*fields)[ROW]);
    return card;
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
    std::string text;
    appendTextTo(text);
    return text;
}

void CardVO::appendTextTo(std::string& text) const {
    // Two ten-digit negative cells make the longest text, of 31 characters.
    std::array<char, 32> buffer{};
    char* end = buffer.data();
    char* const last = buffer.data() + buffer.size();
    // Every part keeps within the buffer, so that the writer stays safe whatever the parts become.
    const auto write = [&end, last](std::string_view part) {
        end = std::ranges::copy(part.substr(0, last - end), end).out;
    };
    const auto writeNumber = [&end, last](int number) { end = std::to_chars(end, last, number).ptr; };
    write(SUIT_NAMINGS.ofValue(suit).letter);
    write(",");
    write(PIPS_NAMINGS.ofValue(pips).letter);
    write(isJoker ? ",1," : ",0,");
    writeNumber(x);
    write(",");
    writeNumber(y);
    text.append(buffer.data(), end);
}

std::string_view CardVO::pips_toString() const {
    return PIPS_NAMINGS.ofValue(pips).name;
}

std::string_view CardVO::suit_toString() const {
    return SUIT_NAMINGS.ofValue(suit).name;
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
