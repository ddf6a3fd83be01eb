#include "app/views/game/HeaderPlayerDetails.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/views/textfields/GameText.h"

#include <algorithm>

namespace tessaro {

namespace {

/// On each side, as a share of the width.
constexpr double MARGIN = 0.05;
constexpr double LINE_HEIGHT = 35;
/// From the top of the lower line to the bottom of the header, in line heights.
constexpr double LOWER_LINE_RISE = 1.2;

/// Added to the base type size.
constexpr double NAME_ENLARGEMENT = 4;
constexpr double SCORE_ENLARGEMENT = 2;

/// The boxes of the label and the score, as multiples of their texts' widths.
constexpr double LABEL_ROOM = 1.2;
constexpr double SCORE_ROOM = 1.3;
constexpr auto TYPICAL_SCORE = "400";
constexpr double SMALL_DEVICE_SCORE_ROOM = 5;
constexpr double LABEL_OVERLAP = 8;

}  // namespace

HeaderPlayerDetails::HeaderPlayerDetails(const platform::Rectangle& area, double scaleFactor, int baseFontSize,
                                         bool is3GS)
    : _width(area.width), _baseFontSize(baseFontSize), _nameFontSize(baseFontSize + NAME_ENLARGEMENT * scaleFactor) {
    setPosition(area.topLeft());
    setTouchable(false);

    const double lineHeight = LINE_HEIGHT * scaleFactor;
    platform::Rectangle line{MARGIN * _width, area.height / 2 - lineHeight, (1 - 2 * MARGIN) * _width, lineHeight};
    _name = addLine(line, {}, _nameFontSize);
    _name->setVAlign(platform::VAlign::Bottom);

    line.y = area.height - LOWER_LINE_RISE * lineHeight;
    const double scoreFontSize = baseFontSize + SCORE_ENLARGEMENT * scaleFactor;
    _scoreLabel = addLine(line, TessaroCopyConstants::SCORE_LABEL, scoreFontSize);
    _scoreLabel->setWidth(LABEL_ROOM * _scoreLabel->textBounds().width);
    _scoreLabel->setVisible(false);

    _score = addLine(line, TYPICAL_SCORE, scoreFontSize);
    _score->setX(_scoreLabel->bounds().right() - LABEL_OVERLAP * scaleFactor);
    _scoreWidth = SCORE_ROOM * _score->textBounds().width + (is3GS ? SMALL_DEVICE_SCORE_ROOM * scaleFactor : 0);
    _score->setWidth(_scoreWidth);
    _score->setAutoScale(true);
    _score->setVisible(false);

    // Until there is a score, the rank stands under the name.
    _rank = addLine(line, {}, baseFontSize);
    _rank->setAutoScale(true);
}

void HeaderPlayerDetails::setPlayerName(std::string_view name) {
    _name->setText(name);
    shrinkToOneLine(*_name, _nameFontSize);
}

void HeaderPlayerDetails::setPlaceholder(std::string_view text) {
    _name->setText(text);
    _name->setFontSize(_baseFontSize);
}

void HeaderPlayerDetails::setRank(std::string_view rank) {
    _rank->setText(rank);
}

void HeaderPlayerDetails::setScore(int score) {
    _score->setText(std::to_string(score));
    fitRank();
}

void HeaderPlayerDetails::showScore() {
    _scoreLabel->setVisible(true);
    _score->setVisible(true);
}

void HeaderPlayerDetails::keepScoreLeftOf(double right) {
    _score->setWidth(std::clamp(right - x() - _score->x(), 0.0, _scoreWidth));
    fitRank();
}

void HeaderPlayerDetails::setCaptionColour(platform::Colour colour) {
    _scoreLabel->setColour(colour);
    _rank->setColour(colour);
}

std::shared_ptr<platform::TextField> HeaderPlayerDetails::addLine(const platform::Rectangle& box, std::string_view text,
                                                                  double fontSize) {
    auto field = makeGameText(box.width, box.height, text, fontSize);
    field->setHAlign(platform::HAlign::Left);
    field->setPosition(box.topLeft());
    addChild(field);
    return field;
}

void HeaderPlayerDetails::fitRank() {
    // A long rank shrinks rather than run into the score.
    const double left = _score->x() + _score->textBounds().right() + MARGIN * _width / 2;
    _rank->setX(left);
    _rank->setWidth(_name->bounds().right() - left);
    _rank->setHAlign(platform::HAlign::Right);
}

}  // namespace tessaro
