/*
 * Times the legality check for a play on a crowded board, once with five cards and once with one.
 * Before timing, checkMove runs the play and compares its legality and its number of lines with
 * what the case expects, so a mistaken set-up is reported as an error instead of yielding a figure
 * for some other play.
 */
#include "support/tessaro/CardText.h"
#include "tessaro/Dealing.h"
#include "tessaro/TessaroRules.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

/// A board as full as the end of a game leaves it, with room on row 13 for a play that crosses five lines.
BoardGrid fullBoard() {
    BoardGrid board = support::boardAt(6, 10, R"(
        5C .  7C 8C .
        5D 6D 7D 8D .
        5C 6C 7S 8S 9S
        .  .  .  .  .
        5S .  .  8C .
    )");
    CardList deck = buildNewDeck([] { return 0.5; });
    for (int y = 2; y <= TessaroRules::START_ROW; ++y) {
        for (int x = 2; x < TessaroRules::BOARD_SLATES_IN_X - 2; ++x) {
            if (board[y][x].state == SlateVO::NORMAL) {
                // The grid is indexed by row first, while at() takes x first. front() needs a
                // card, so the deck must last for as many cells as are filled.
                board[y][x].cardInSpace = shiftFromDeck(deck, 1).front().at(x, y);
            }
        }
    }
    return board;
}

void checkMove(benchmark::State& state, std::string_view cards, std::size_t expectedLines) {
    const BoardGrid board = fullBoard();
    CardList laid = support::cards(cards);
    const MoveVO move = TessaroRules::CheckMoveIsLegal(board, laid, false);
    if (!move.MoveWasLegal || move.racksCreated.size() != expectedLines) {
        state.SkipWithError("The play is not the one that was meant");
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(TessaroRules::CheckMoveIsLegal(board, laid, false));
    }
}

// Six lines are the row itself, 5H to 9H on row 13, and the five columns it crosses.
BENCHMARK_CAPTURE(checkMove, fiveCardsWithFiveCrossLines, "5H@6,13 6H@7,13 7H@8,13 8H@9,13 9H@10,13", 6);
// Alone under the 9S at 10,12, this card makes just the column.
BENCHMARK_CAPTURE(checkMove, oneCard, "9H@10,13", 1);

}  // namespace
}  // namespace tessaro
