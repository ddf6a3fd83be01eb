/*
 * Creates text fields in the game's font and fits text in two ways: the field grows in whole steps
 * at a fixed type size, or the type shrinks in a fixed box. Shrinking starts again from the given
 * size on each call, so a shorter text gets its larger type back.
 */
#include "app/views/textfields/GameText.h"

#include "app/constants/TessaroCopyConstants.h"

#include <cassert>
#include <cmath>

namespace tessaro {

std::shared_ptr<platform::TextField> makeGameText(double width, double height, std::string_view text, double fontSize,
                                                  platform::Colour colour, FontWeight weight) {
    return std::make_shared<platform::TextField>(width, height, std::string(text),
                                                 TessaroCopyConstants::TESSARO_GAME_FONT, fontSize, colour,
                                                 weight == FontWeight::Bold);
}

void growToFitText(platform::TextField& field, double step) {
    assert(step > 0);
    const double missing = field.textBounds().height - field.height();
    if (missing > 0) {
        // A field 100 high with text of 130 and a step of 24 grows by two steps, to 148.
        field.setHeight(field.height() + std::ceil(missing / step) * step);
    }
}

void setFittedText(platform::TextField& field, std::string_view text) {
    constexpr double STEP = 5;
    field.setText(text);
    // Growing never lowers a field, so it starts from almost nothing to let a shorter text reduce
    // the height.
    field.setHeight(1);
    growToFitText(field, STEP);
    field.setHeight(field.height() + STEP);
}

namespace {

template <class Fits>
void shrinkUntil(platform::TextField& field, double fontSize, Fits fits) {
    field.setFontSize(fontSize);
    // The next size is tested before it is set: from 25 the type stops at 13, as 12 is below 12.5.
    // The text may still not fit then.
    while (!fits() && field.fontSize() - 1 >= fontSize / 2) {
        field.setFontSize(field.fontSize() - 1);
    }
}

}  // namespace

void shrinkToFitText(platform::TextField& field, double fontSize) {
    shrinkUntil(field, fontSize, [&field] { return field.textBounds().height <= field.height(); });
}

void shrinkToOneLine(platform::TextField& field, double fontSize) {
    shrinkUntil(field, fontSize,
                [&field] { return field.lineCount() <= 1 && field.textBounds().height <= field.height(); });
    if (field.lineCount() > 1) {
        shrinkToFitText(field, fontSize);
    }
}

}  // namespace tessaro
