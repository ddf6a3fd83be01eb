#pragma once

#include "app/constants/TessaroCopyConstants.h"
#include "platform/display/TextField.h"

#include <string>
#include <string_view>
#include <utility>

namespace tessaro {

/// A field in the game's font for the help texts that carry colour tags: give them to `setHtmlText`. They show while
/// the plain text is empty.
class HtmlTextField final : public platform::TextField {
public:
    HtmlTextField(double width, double height, std::string text = {},
                  std::string_view fontName = TessaroCopyConstants::TESSARO_GAME_FONT, double fontSize = 12,
                  platform::Colour colour = 0x000000, bool bold = false)
        : TextField(width, height, std::move(text), fontName, fontSize, colour, bold) {}
};

}  // namespace tessaro
