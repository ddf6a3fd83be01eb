/*
 * Lays out the rules of the game as one scrolling column of headings and texts, all of it in the
 * constructor. Each piece is measured, placed at a shared cursor and moves that cursor down, so
 * the order of the calls is the order on the screen.
 */
#include "app/views/game/HowToPlayPanel.h"

#include "app/views/textfields/GameText.h"
#include "app/views/textfields/HtmlTextField.h"

#include <cmath>

namespace tessaro {

namespace {

using Copy = TessaroCopyConstants;

constexpr platform::Point MARGIN{25, 10};
/// As a share of the box's width.
constexpr double COLUMN_WIDTH = 0.95;

constexpr double HEADER_SIZE = 38;
constexpr double SUBHEADER_SIZE = 28;
constexpr double BODY_SIZE = 18;
constexpr double SMALL_DEVICE_ENLARGEMENT = 1.375;
/// In multiples of its type size.
constexpr double HEADING_HEIGHT = 1.5;

}  // namespace

HowToPlayPanel::HowToPlayPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               bool is3GS)
    : ScrollingPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS, MARGIN) {
    const double width = COLUMN_WIDTH * activeArea().width;
    const auto sizeOf = [&](double size) {
        // Cuts to a whole number before the scale factor is applied: on the small device 38
        // becomes 52.25, then 52.
        return std::trunc(size * (is3GS ? SMALL_DEVICE_ENLARGEMENT : 1)) * scaleFactor;
    };
    const double bodySize = sizeOf(BODY_SIZE);

    // Centres the column: an area of 400 gives a width of 380 and starts at x 10.
    platform::Point next{(activeArea().width - width) / 2, 0};
    const auto append = [&](const std::shared_ptr<platform::TextField>& field, double height) {
        field->setHeight(height);
        field->setPosition(next);
        content().addChild(field);
        next.y += height;
    };
    const auto addHeading = [&](std::string_view text, double size) {
        append(makeGameText(width, 0, text, size, WHITE, FontWeight::Bold), HEADING_HEIGHT * size);
    };
    const auto addBody = [&](const std::shared_ptr<platform::TextField>& field) {
        field->setVAlign(platform::VAlign::Top);
        // The extra body size leaves about a blank line before the next heading.
        append(field, field->textBounds().height + bodySize);
    };

    addHeading(Copy::HOW_TO_PLAY_PANEL_HEADER, sizeOf(HEADER_SIZE));
    const auto gameplay = std::make_shared<HtmlTextField>(width, 0, "", Copy::TESSARO_GAME_FONT, bodySize, WHITE, true);
    // The text must be set before addBody, which measures it to find the height.
    gameplay->setHtmlText(Copy::HOW_TO_PLAY_PANEL_CONTENT_1);
    addBody(gameplay);

    for (const auto& [heading, body] : {
             std::pair{Copy::HOW_TO_PLAY_PANEL_SUBHEADER_1, Copy::HOW_TO_PLAY_PANEL_CONTENT_2},
             std::pair{Copy::HOW_TO_PLAY_PANEL_SUBHEADER_2, Copy::HOW_TO_PLAY_PANEL_CONTENT_3},
             std::pair{Copy::HOW_TO_PLAY_PANEL_SUBHEADER_3, Copy::HOW_TO_PLAY_PANEL_CONTENT_4},
             std::pair{Copy::HOW_TO_PLAY_PANEL_SUBHEADER_4, Copy::HOW_TO_PLAY_PANEL_CONTENT_5},
         }) {
        addHeading(heading, sizeOf(SUBHEADER_SIZE));
        addBody(makeGameText(width, 0, body, bodySize, WHITE, FontWeight::Bold));
    }
}

}  // namespace tessaro
