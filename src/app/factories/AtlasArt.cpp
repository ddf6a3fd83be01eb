/*
 * Loads a symbol and rescales its children one by one, so that their sizes, multiplied by the
 * content scale, land on whole pixels.
 */
#include "app/factories/AtlasArt.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

// Returns a factor, not a length: 40.6 pixels round to 41, which gives 41 / 40.6, or about 1.01.
// The result never falls below one pixel, so a thin part can't vanish, and a length of zero gets
// the factor 1 instead of a division by zero.
double stretchToWholePixels(double length) {
    return length > 0 ? std::max(1.0, std::round(length)) / length : 1;
}

}  // namespace

platform::VectorSymbol loadAtlasArt(std::string_view name, double contentScale, double largeScale) {
    auto symbol = platform::VectorSymbol::load(name);
    for (auto& child : symbol.children()) {
        if (largeScale != 1 && platform::contains(child.name(), sizeWord(true))) {
            child.setScale(largeScale, largeScale);
        }
        // Measured only after the large scale is set, so that the rounding works on the size that
        // will be drawn.
        const auto bounds = child.bounds();
        child.setScale(child.scaleX() * stretchToWholePixels(bounds.width * contentScale),
                       child.scaleY() * stretchToWholePixels(bounds.height * contentScale));
    }
    return symbol;
}

}  // namespace tessaro
