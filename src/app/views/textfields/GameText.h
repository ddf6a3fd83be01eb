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

/// Sets the text of a field whose height follows it, with a little room to spare.
void setFittedText(platform::TextField& field, std::string_view text);

/// Gives the field the largest type, from `fontSize` down to half of it, at which its text fits the box. Unlike auto
/// scaling it breaks a long word before the type becomes unreadable, which suits players' names.
void shrinkToFitText(platform::TextField& field, double fontSize);

/// As `shrinkToFitText`, but keeps the text on one line where half of `fontSize` or more allows that, for a name
/// that stands on a line of its own above other texts. Only a name too long for that is broken.
void shrinkToOneLine(platform::TextField& field, double fontSize);

}  // namespace tessaro
