/*
 * Derives the scales from the screen's scale factor and two device tests, the first of which takes
 * precedence.
 */
#include "app/factories/TextureScales.h"

#include "app/models/IScaleFactorModel.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

namespace {

constexpr double SLOW_DEVICE_CONTENT_SCALE = 0.992;
constexpr double SLOW_DEVICE_LARGE_SCALE = 1.25;
constexpr double TALL_SCREEN_CONTENT_SCALE = 1.1;

}  // namespace

TextureScales TextureScales::of(const IScaleFactorModel& screen) {
    TextureScales scales{.ui = screen.scaleFactor(), .content = screen.scaleFactor()};
    if (screen.is3Gs()) {
        // Only `content` shrinks: at a scale factor of 2 it becomes 1.984, while `ui` stays 2.
        scales.content *= SLOW_DEVICE_CONTENT_SCALE;
        scales.largeCards = SLOW_DEVICE_LARGE_SCALE;
    } else if (screen.isiPhone5()) {
        scales.content *= TALL_SCREEN_CONTENT_SCALE;
    }
    // This comes after the branches because it builds on the final largeCards.
    scales.largeSlates = scales.largeCards * TessaroGameConstants::LARGE_BOARD_SCALE_FACTOR;
    return scales;
}

}  // namespace tessaro
