#pragma once

#include "platform/display/VectorSymbol.h"

#include <string_view>

namespace tessaro {

/// The art file `name`, prepared for an atlas at `contentScale`. Unless `largeScale` is 1 it replaces the scale of each
/// child with "large" in its name. Every child is then stretched, by half a pixel at most, to come out at a whole
/// number of pixels: a half-covered edge would show as a seam between slates and as a smear along a stretched bar.
[[nodiscard]] platform::VectorSymbol loadAtlasArt(std::string_view name, double contentScale, double largeScale = 1);

/// The word that the names of a part's two sizes begin with.
[[nodiscard]] constexpr std::string_view sizeWord(bool large) {
    return large ? "large" : "small";
}

}  // namespace tessaro
