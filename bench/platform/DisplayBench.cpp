/*
 * Times the display list under three loads: a small image dragged over a full board, a large board
 * scrolled, and a list of rows opened under a dim layer. The first two build their scene once and
 * share a loop that moves one object and draws a frame in each pass. The third builds, draws and
 * disposes of its whole page in every pass.
 */
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/platform/StageFixture.h"

#include <benchmark/benchmark.h>

namespace platform {
namespace {

constexpr int BOARD_SIDE = 17;
constexpr int CARDS = 90;
constexpr int PARTS_OF_A_CARD = 5;
constexpr int ROWS = 50;
constexpr int ROW_HEIGHT = 100;

Texture plain(int width, int height) {
    return Texture(Bitmap(width, height, 0x287298));
}

/// A board with every slate and every part of a card as an image of its own.
std::shared_ptr<Sprite> addBoard(support::StageFixture& fixture, int slateSize) {
    fixture.show<Image>(plain(640, 960));
    auto board = fixture.show<Sprite>();
    // One pixel less than the grid step leaves a gap between slates: at a step of 37 they are 36
    // wide.
    const Texture slate = plain(slateSize - 1, slateSize - 1);
    const Texture part = slate.subTexture({0, 0, slateSize / 2.0, slateSize / 2.0});
    for (int cell = 0; cell < BOARD_SIDE * BOARD_SIDE; ++cell) {
        const auto [row, column] = std::div(cell, BOARD_SIDE);
        const auto holder = board->addNew<Sprite>();
        holder->setPosition(column * slateSize, row * slateSize);
        holder->addNew<Image>(slate);
        // Every third cell holds a card until 90 are placed: cells 0, 3 and so on up to 267, of
        // 289. Each card is five images, each 3 further right and down than the last.
        for (int index = 0; cell % 3 == 0 && cell / 3 < CARDS && index < PARTS_OF_A_CARD; ++index) {
            holder->addNew<Image>(part)->setPosition(3 * index, 3 * index);
        }
    }
    return board;
}

// Draws the scene once before timing, so the passes measure only frames after a move. The object
// goes 5 further along both axes each pass, up to 495, and jumps back to 0 on every hundredth; a
// direction of -1 moves it left and up.
void moveEachFrame(benchmark::State& state, support::StageFixture& fixture, DisplayObject& object, double direction) {
    fixture.drawFrame();
    int step = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double way = direction * (++step % 100) * 5;
        object.setPosition(way, way);
        fixture.drawFrame();
    }
}

void dragOverABoard(benchmark::State& state) {
    support::StageFixture fixture;
    // At 37 a slate the board is 629 wide and fits the 640 of the background.
    addBoard(fixture, 37);
    moveEachFrame(state, fixture, *fixture.show<Image>(plain(88, 120)), 1);
}

void scrollALargeBoard(benchmark::State& state) {
    support::StageFixture fixture;
    // At 90 a slate the board is 1530 wide, so it reaches well past the background as it moves.
    moveEachFrame(state, fixture, *addBoard(fixture, 90), -1);
}

void openAListUnderADim(benchmark::State& state) {
    support::StageFixture fixture;
    fixture.show<Image>(plain(640, 960));
    const NineSliceTextures skin{plain(60, 60), {20, 20, 20, 20}};
    for ([[maybe_unused]] auto iteration : state) {
        const auto page = fixture.show<Sprite>();
        // The rows reach down to 5000, so most of them lie below the 960 of the background.
        for (int index = 0; index < ROWS; ++index) {
            const auto row = page->addNew<Sprite>();
            row->setY(index * ROW_HEIGHT);
            row->addNew<NineSliceImage>(skin)->setWidth(600);
            const auto label = row->addNew<TextField>(600, 60, "Game with player " + std::to_string(index), "", 30);
            // The bounds are asked for as part of the timed work, and the result is kept from
            // being optimised away.
            benchmark::DoNotOptimize(label->textBounds());
        }
        page->addNew<Quad>(640, 960, 0x000000)->setAlpha(0.3);
        fixture.drawFrame();
        page->dispose();
    }
}

BENCHMARK(dragOverABoard)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(scrollALargeBoard)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(openAListUnderADim)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace platform
