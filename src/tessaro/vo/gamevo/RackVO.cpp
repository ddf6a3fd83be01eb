/*
 * Parses a move's lines by splitting the text on ever finer separators, and leaves `RackType` at
 * its default.
 */
#include "tessaro/vo/gamevo/RackVO.h"

#include "tessaro/vo/TextFields.h"

#include <utility>

namespace tessaro {

namespace {

RackVO readLine(std::string_view text) {
    enum Field { CARDS, SCORE, HAND, MULTIPLIER, FIELD_COUNT };
    auto fields = TextFields::fieldsOf(text, '&');
    // Pads a short line with empty fields, which read as 0 or an empty hand, and drops surplus
    // ones.
    fields.resize(FIELD_COUNT);

    CardList cards;
    // An empty card field still yields one blank card, so `CardsPlayed` is then 1.
    for (const auto card : TextFields::fieldsOf(fields[CARDS], '~')) {
        cards.push_back(CardVO::createCardFromString(card));
    }
    return {
        .CardsPlayed = static_cast<int>(cards.size()),
        .RackHandFormed = std::string(fields[HAND]),
        .RackScore = TextFields::integerOf(fields[SCORE]),
        .RackMultiplier = TextFields::integerOf(fields[MULTIPLIER]),
        .rackContents = std::move(cards),
    };
}

}  // namespace

std::vector<RackVO> RackVO::createRackFromString(std::string_view text) {
    std::vector<RackVO> lines;
    for (const auto line : TextFields::fieldsOf(text, '#')) {
        lines.push_back(readLine(line));
    }
    return lines;
}

}  // namespace tessaro
