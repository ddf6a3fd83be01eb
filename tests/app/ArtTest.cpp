#include "platform/display/VectorSymbol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The screens lay themselves out from the sizes of the textures. A stroke, or the line box of a text, that reaches
// past a picture's empty rectangle changes that size without being seen, and gives itself away by a fraction.
TEST(Art, EveryPictureLiesOnWholePixels) {
    for (const char* file : {"ui", "cards", "slates", "splash", "background"}) {
        const auto symbol = platform::VectorSymbol::load(file);
        EXPECT_FALSE(symbol.children().empty()) << file;
        for (const auto& child : symbol.children()) {
            const auto bounds = child.bounds();
            for (const double figure : {bounds.x, bounds.y, bounds.width, bounds.height}) {
                EXPECT_NEAR(figure, std::round(figure), 0.001) << child.name();
            }
        }
    }
}

}  // namespace
