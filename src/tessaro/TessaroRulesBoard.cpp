/*
 * Turns the text layout into slates and puts cards on them. Each board is built afresh and
 * returned by value, so changing one leaves the others alone. Start cards are given their cells
 * before they are placed, because placing goes by the x and y that each card carries.
 */
#include "tessaro/TessaroRules.h"

namespace tessaro::TessaroRules {

namespace {

constexpr char CUT_AWAY = ' ';
constexpr char NO_GO = '#';
constexpr char PLAIN = '.';

// A digit is a bonus slate. The two threes nearest the centre make it symmetric under a half turn, not in a mirror.
// clang-format off
constexpr std::array<std::string_view, BOARD_SLATES_IN_Y> STANDARD_LAYOUT{
    "     4.....4     ",
    "   ...2...2...   ",
    "  3....2#2....3  ",
    " ..2....3....2.. ",
    " ...2.......2... ",
    "4....3.....3....4",
    ".2.....3.......2.",
    "..2...........2..",
    "...3#.......#3...",
    "..2...........2..",
    ".2.......3.....2.",
    "4....3.....3....4",
    " ...2.......2... ",
    " ..2....3....2.. ",
    "  3....2#2....3  ",
    "   ...2...2...   ",
    "     4.....4     ",
};
// clang-format on

SlateVO slateFor(char symbol) {
    SlateVO slate;
    if (symbol == CUT_AWAY) {
        slate.state = SlateVO::NON_EXISTANT;
    } else if (symbol == NO_GO) {
        slate.state = SlateVO::NO_GO;
    } else if (symbol != PLAIN) {
        // Whatever is none of the three symbols is read as a digit, so '4' gives 4 and the layout
        // may hold no other characters.
        slate.multiplier = symbol - '0';
    }
    return slate;
}

}  // namespace

BoardGrid GenerateStandardBoard(std::span<CardVO> startCards) {
    BoardGrid board;
    for (int y = 0; y < BOARD_SLATES_IN_Y; ++y) {
        for (int x = 0; x < BOARD_SLATES_IN_X; ++x) {
            // The row comes first in both lookups, and each layout row needs its full 17
            // characters because this indexing is unchecked.
            board[y][x] = slateFor(STANDARD_LAYOUT[y][x]);
        }
    }
    // Any other number of cards, such as the default none, leaves the board empty and the cards'
    // own cells untouched.
    if (startCards.size() == NUMBER_OF_START_CARDS) {
        moveToStartRow(startCards);
        addCardsToBoard(board, startCards);
    }
    return board;
}

// Seven cards take columns 5 to 11, which centres them on column 8 of 17.
void moveToStartRow(std::span<CardVO> startCards) {
    int x = FIRST_START_COLUMN;
    for (auto& card : startCards) {
        card.x = x++;
        card.y = START_ROW;
    }
}

void addCardsToBoard(BoardGrid& board, std::span<const CardVO> cards) {
    for (const auto& card : cards) {
        if (isOnGrid(card.x, card.y)) {
            // Only the card is set, so the slate keeps its state and multiplier. The later of two
            // cards for one cell wins.
            board[card.y][card.x].cardInSpace = card;
        }
    }
}

BoardGrid boardWith(std::span<const CardVO> cards) {
    BoardGrid board = GenerateStandardBoard();
    addCardsToBoard(board, cards);
    return board;
}

}  // namespace tessaro::TessaroRules
