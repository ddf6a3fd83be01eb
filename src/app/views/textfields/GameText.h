#pragma once

#include "platform/display/TextField.h"

#include <memory>
#include <string_view>

/// What the screens' text fields have in common.
namespace tessaro {

inline constexpr platform::Colour WHITE = 0xFFFFFF;

enum class FontWeight { Regular, Bold };

/// A field in the game's font. All lengths are in screen pixels.
[[nodiscard]] std::shared_ptr<platform::TextField> makeGameText(double width, double height, std::string_view text,
                                                                double fontSize, platform::Colour colour = WHITE,
                                                                FontWeight weight = FontWeight::Regular);

/// Makes the field higher by as many whole steps as its text needs, which may be none.
void growToFitText(platform::TextField& field, double step);

}  // namespace tessaro
