/*
 * Reads cards and boards from short texts and writes them back in the same notation. `card` splits
 * off the cell and leaves the face to `cardWithFace`; `cards` and `cardsAt` do this word by word,
 * and `boardAt` lays the result on the standard board. In the other direction, `joined` strings
 * together what `textOf` or `faceOf` gives for each card.
 */
#include "support/tessaro/CardText.h"

#include "tessaro/Dealing.h"
#include "tessaro/vo/TextFields.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace support {

using tessaro::CardList;
using tessaro::CardVO;
using tessaro::TextFields::fieldsOf;

namespace {

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

CardVO cardWithFace(std::string_view face) {
    if (face == "*") {
        return tessaro::blankJoker();
    }
    const bool isJoker = face.starts_with('*');
    const std::string letters(face.substr(isJoker ? 1 : 0));
    CardVO card;
    if (!letters.empty()) {
        // The suit is the last letter and the pips are all before it, which allows for two digits:
        // "10S" becomes "S,10,0,-1,-1". Without letters this index would wrap round, hence the
        // check above.
        const auto suitAt = letters.size() - 1;
        card = CardVO::createCardFromString(letters.substr(suitAt) + ',' + letters.substr(0, suitAt) + ",0,-1,-1");
    }
    if (!card.hasFace()) {
        throw std::invalid_argument("Not a card: " + std::string(face));
    }
    card.isJoker = isJoker;
    return card;
}

std::string faceOf(const CardVO& card) {
    if (card.isJoker && !card.hasFace()) {
        return "*";
    }
    const auto text = card.toString();
    const auto fields = fieldsOf(text, ',');
    // `toString` puts the suit before the pips, so the two fields are swapped back.
    return std::string(card.isJoker ? "*" : "").append(fields[1]).append(fields[0]);
}

std::string joined(std::span<const CardVO> cards, std::string (*describe)(const CardVO&)) {
    std::string text;
    for (const auto& card : cards) {
        text += (text.empty() ? "" : " ") + describe(card);
    }
    return text;
}

}  // namespace

CardVO card(std::string_view text) {
    const auto parts = fieldsOf(text, '@');
    if (parts.size() == 1) {
        return cardWithFace(text);
    }
    const auto cell = fieldsOf(parts[1], ',');
    return cardWithFace(parts[0]).at(std::stoi(std::string(cell.at(0))), std::stoi(std::string(cell.at(1))));
}

CardList cards(std::string_view text) {
    CardList list;
    for (const auto& word : wordsOf(text)) {
        list.push_back(card(word));
    }
    return list;
}

// Each word takes up one column, "." included. From (5, 8), a row "7H . 7C", a blank line and a
// row ". 7S" give 7H@5,8, 7C@7,8 and 7S@6,9.
CardList cardsAt(int x, int y, std::string_view drawing) {
    CardList list;
    for (const auto row : fieldsOf(drawing, '\n')) {
        int column = x;
        for (const auto& word : wordsOf(row)) {
            if (word != ".") {
                list.push_back(cardWithFace(word).at(column, y));
            }
            ++column;
        }
        // A line without words leaves `column` at `x` and so uses up no row, while a line of dots
        // does.
        if (column != x) {
            ++y;
        }
    }
    return list;
}

tessaro::BoardGrid boardAt(int x, int y, std::string_view drawing) {
    return tessaro::TessaroRules::boardWith(cardsAt(x, y, drawing));
}

std::string textOf(const CardVO& card) {
    if (card.isAt(CardVO::OFF_BOARD, CardVO::OFF_BOARD)) {
        return faceOf(card);
    }
    return faceOf(card) + '@' + std::to_string(card.x) + ',' + std::to_string(card.y);
}

std::string textOf(std::span<const CardVO> cards) {
    // The parameter type of `joined` selects the overload of `textOf` for a single card.
    return joined(cards, textOf);
}

std::string facesOf(std::span<const CardVO> cards) {
    return joined(cards, faceOf);
}

}  // namespace support

// Defined in the namespace of `CardVO`, where GoogleTest finds it by argument-dependent lookup.
void tessaro::PrintTo(const CardVO& card, std::ostream* out) {
    *out << support::textOf(card);
}
