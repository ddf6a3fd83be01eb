/*
 * Times how the card, slate and interface textures are built from nothing at several scales. Each
 * pass makes new factories on one shared scheduler, generates their textures, then reads one
 * texture from each to report the size of the sheet behind it.
 */
#include "app/factories/CardTextureFactory.h"
#include "app/factories/SlateTextureFactory.h"
#include "app/factories/UITextureFactory.h"
#include "support/platform/ManualScheduler.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <benchmark/benchmark.h>

namespace tessaro {
namespace {

// Counts four bytes a pixel, in millions of bytes: a sheet of 1000 by 500 gives 2.
double sheetMegabytes(const platform::Texture& texture) {
    return 4e-6 * texture.sheet()->width() * texture.sheet()->height();
}

/// From the SVG files to the three ready factories. The argument is the scale in percent; at 100 the aim is 150 ms.
void buildAllAtlases(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    support::ManualScheduler scheduler;
    for ([[maybe_unused]] const auto iteration : state) {
        // The factories live inside the loop, so no pass finds textures left by the one before.
        CardTextureFactory cards(scheduler);
        SlateTextureFactory slates(scheduler);
        UITextureFactory ui(scheduler);
        cards.generateTextures(scale);
        slates.generateTextures(scale, TessaroGameConstants::LARGE_BOARD_SCALE_FACTOR);
        ui.generateTextures(scale);

        state.counters["cardsMB"] = sheetMegabytes(cards.getBackgroundTexture(true));
        state.counters["slatesMB"] = sheetMegabytes(slates.getTexture(SlateTextureFactory::REGULAR_SLATE, true));
        state.counters["uiMB"] = sheetMegabytes(ui.getTexture(UITextureFactory::TESSARO_LOGO));
    }
}

BENCHMARK(buildAllAtlases)->Arg(75)->Arg(100)->Arg(125)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro
