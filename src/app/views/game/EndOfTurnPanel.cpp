#include "app/views/game/EndOfTurnPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/views/game/CardRow.h"
#include "app/views/textfields/GameText.h"
#include "tessaro/TessaroRules.h"

#include <algorithm>

namespace tessaro {

namespace {

constexpr double AREA_WIDTH = 560;
constexpr double TEXT_MARGIN = 10;
constexpr double TOP_FONT_SIZE = 28;
constexpr double FONT_SIZE = 25;
constexpr double BUTTON_WIDTH = 215;
constexpr double BUTTON_HEIGHT = 75;

/// What the box has besides its texts and rows: the button's room and the gaps between them.
constexpr double SPARE_HEIGHT = 150;
/// Under the bottom text, besides a few screen pixels; the button stands in it.
constexpr double FOOT_ROOM = 100;

// In screen pixels.
constexpr double TEXT_INSET = 5;
/// From the box's top to the rows, besides the top text.
constexpr double ROWS_DROP = 20;

/// Between the box's left side and the cards, which would otherwise lie on its border.
constexpr double ROW_MARGIN = 40;
constexpr double ROW_GAP = 15;
constexpr double CARD_GAP = 15;
constexpr double LABEL_WIDTH = 250;
constexpr double LABEL_HEIGHT = 34;
/// The label's left edge lies this many of its widths before the box's right side.
constexpr double LABEL_PLACE = 1.15;

std::string labelOf(const HandVO& hand) {
    if (hand.type == TessaroRules::HAND_INVALID) {
        return {};
    }
    const std::string multiplier = hand.multiplier > 1 ? " x" + std::to_string(hand.multiplier) : "";
    return "(" + hand.type + multiplier + ") = " + std::to_string(hand.score) + " pts";
}

}  // namespace

EndOfTurnPanel::EndOfTurnPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               const ICardTextureFactory& cardFactory, bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _cardFactory(cardFactory),
      _topText(makeGameText((AREA_WIDTH - 2 * TEXT_MARGIN) * scaleFactor, 0, {}, TOP_FONT_SIZE * scaleFactor)),
      _bottomText(makeGameText(_topText->width(), 0, {}, FONT_SIZE * scaleFactor)),
      _rows(addNew<platform::Sprite>()) {
    flattenContent().setTouchable(true);
    addChild(_topText);
    addChild(_bottomText);
    addButton(TessaroCopyConstants::BUTTON_TEXT_OKAY, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, [this] {
        dispatchEvent(platform::Event(OKAY));
        dismiss();
    });
}

void EndOfTurnPanel::setTopText(std::string_view text) {
    setFittedText(*_topText, text);
    readjust();
}

void EndOfTurnPanel::setBottomText(std::string_view text) {
    setFittedText(*_bottomText, text);
    readjust();
}

void EndOfTurnPanel::readjust() {
    const double scale = scaleFactor();
    centreActiveArea(AREA_WIDTH * scale,
                     _topText->height() + _rows->height() + _bottomText->height() + SPARE_HEIGHT * scale);

    const platform::Rectangle& area = activeArea();
    _topText->setPosition(area.x + TEXT_MARGIN * scale, area.y + TEXT_INSET);
    _rows->setPosition(area.x + ROW_MARGIN * scale, area.y + _topText->height() + ROWS_DROP);
    _bottomText->setPosition(_topText->x(), area.bottom() - TEXT_INSET - FOOT_ROOM * scale - _bottomText->height());
    reDraw();
}

void EndOfTurnPanel::addedToStage() {
    _rows->disposeChildren();
    double top = 0;
    for (const HandVO& hand : _handsData) {
        const auto row = buildRow(hand);
        row->setY(top);
        top += row->height() + ROW_GAP * scaleFactor();
        _rows->addChild(row);
    }
    readjust();
    BasePanel::addedToStage();
}

void EndOfTurnPanel::onDismissEnded(bool remove) {
    _rows->disposeChildren();
    BasePanel::onDismissEnded(remove);
}

std::shared_ptr<platform::Sprite> EndOfTurnPanel::buildRow(const HandVO& hand) const {
    const double scale = scaleFactor();
    auto row = std::make_shared<platform::Sprite>();
    row->addNew<CardRow>(_cardFactory, hand.cards, CARD_GAP * scale);

    const auto label = makeGameText(LABEL_WIDTH * scale, std::max(LABEL_HEIGHT * scale, row->height()), labelOf(hand),
                                    FONT_SIZE * scale);
    label->setHAlign(platform::HAlign::Right);
    label->setAutoScale(true);
    label->setX((AREA_WIDTH - LABEL_PLACE * LABEL_WIDTH - ROW_MARGIN) * scale);
    row->addChild(label);
    return row;
}

}  // namespace tessaro
