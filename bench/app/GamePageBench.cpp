#include "app/views/game/Card.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageRackSection.h"
#include "support/app/GamePageFixture.h"
#include "support/tessaro/CardText.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using platform::Point;

constexpr int CARDS_ON_BOARD = 90;
constexpr int OPENINGS = 100;

/// A game far on: 90 cards on the board, spread over its open slates.
GameVO fullGame() {
    GameVO game{
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .cardsLeftInBag = 10,
        .isMyTurn = true,
        .playersRack = support::cards("5H 5D 7C 8C * QS 2S"),
        .opponentName = "Anna",
    };
    const BoardGrid board = TessaroRules::GenerateStandardBoard();
    int placed = 0;
    for (int row = 0; row < TessaroRules::BOARD_SLATES_IN_Y && placed < CARDS_ON_BOARD; ++row) {
        for (int column = row % 2; column < TessaroRules::BOARD_SLATES_IN_X && placed < CARDS_ON_BOARD; column += 2) {
            if (board[row][column].state == SlateVO::NORMAL) {
                game.cardsOnBoard.push_back(CardVO(placed % 4, 1 + placed % 13).at(column, row));
                ++placed;
            }
        }
    }
    return game;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// One frame for each step of a finger that drags a rack card to and fro over the board. The aim is 2 ms a frame.
void dragACardOverAFullBoard(benchmark::State& state) {
    support::GamePageFixture fixture;
    fixture.open(fullGame());
    if (state.range(0) != 0) {
        fixture.doubleTap(fixture.cellCentre(8, 8));
        fixture.settle();
    }
    fixture.drawFrame();
    const Point start = fixture.centreOf(*fixture.rackCard("7C"));
    fixture.press(start);
    int step = 0;
    int frames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int way = ++step % 120;
        const double across = way < 60 ? way : 120 - way;
        fixture.moveTo({40 + across * 9, start.y - 100 - across * 8});
        frames += fixture.drawFrame() ? 1 : 0;
    }
    // Each step must have drawn a frame, or the figure says nothing.
    state.counters["framesDrawn"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["cardsShown"] = static_cast<double>(fixture.page->boardShown().fixedCards().size());
    fixture.release();
}

/// From the page's construction to its first frame, with the last move's panel up. The aim is 50 ms.
void openTheGamePage(benchmark::State& state) {
    support::GamePageFixture fixture;
    const GameVO game = fullGame();
    fixture.open(game);
    fixture.drawFrame();
    const MoveVO lastMove{.MoveWasLegal = true, .moveType = "pass", .userName = "Anna"};
    for ([[maybe_unused]] auto iteration : state) {
        fixture.open(game, lastMove);
        fixture.drawFrame();
    }
}

/// Memory after a hundred pages opened and closed, against after the first ten. It should not grow.
void openTheGamePageAHundredTimes(benchmark::State& state) {
    support::GamePageFixture fixture;
    const GameVO game = fullGame();
    for ([[maybe_unused]] auto iteration : state) {
        double before = 0;
        for (int opening = 0; opening < OPENINGS + 10; ++opening) {
            if (opening == 10) {
                before = residentMegabytes();
            }
            fixture.open(game);
            fixture.drawFrame();
        }
        fixture.closePage();
        fixture.settle();
        fixture.drawFrame();
        state.counters["growthMB"] = residentMegabytes() - before;
        state.counters["residentMB"] = residentMegabytes();
    }
}

BENCHMARK(dragACardOverAFullBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(openTheGamePage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(openTheGamePageAHundredTimes)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tessaro
