/*
 * Shows a text in a banner whose height follows the text and whose place follows the alignment.
 * Each setter ends in `align`, which works out the area afresh, so they can be called in any
 * order. A timer can end the banner's life, and `dismiss` cancels it.
 */
#include "app/views/game/AlertMessagePanel.h"

#include "app/views/textfields/GameText.h"

namespace tessaro {

namespace {

constexpr double FONT_SIZE = 24;
/// Above and below the text.
constexpr double TEXT_MARGIN = 5;

// In screen pixels.
constexpr double BOX_INSET = 25;
constexpr double TEXT_INSET = 30;
constexpr double TEXT_SLACK = 5;

}  // namespace

AlertMessagePanel::AlertMessagePanel(double scaleFactor, int stageWidth, int stageHeight,
                                     const IUITextureFactory& uiFactory, bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _textField(makeGameText(stageWidth - 2 * TEXT_INSET, 0, {}, FONT_SIZE * scaleFactor)) {
    _textField->setX(TEXT_INSET);
    addChild(_textField);
    flattenContent().setTouchable(true);
}

void AlertMessagePanel::setText(std::string_view text) {
    _textField->setText(text);
    // Starts again from one line's height, so that a short text after a long one makes the banner
    // shrink.
    _textField->setHeight(_textField->fontSize());
    growToFitText(*_textField, _textField->fontSize());
    _textField->setHeight(_textField->height() + TEXT_SLACK);
    align();
}

void AlertMessagePanel::setAlignment(Alignment alignment) {
    _alignment = alignment;
    align();
}

void AlertMessagePanel::setAlignmentPadding(int padding) {
    _alignmentPadding = padding;
    align();
}

void AlertMessagePanel::fadeInAndDieIn(platform::Milliseconds life) {
    fadeIn();
    // A second call starts the life over, and the earlier timer no longer counts.
    _timedDismissal.cancel();
    _timedDismissal = after(life, [this] { dismiss(); });
}

void AlertMessagePanel::dismiss(bool /*remove*/) {
    _timedDismissal.cancel();
    BasePanel::dismiss(true);
}

void AlertMessagePanel::align() {
    const double margin = TEXT_MARGIN * scaleFactor();
    // The centred area already serves `MIDDLE`, which ignores the padding. On a stage 480 high, an
    // area 60 high with padding 10 starts at 10 for `TOP` and at 410 for `BOTTOM`.
    centreActiveArea(stageWidth() - 2 * BOX_INSET, _textField->height() + 2 * margin);
    platform::Rectangle area = activeArea();
    if (_alignment == TOP) {
        area.y = _alignmentPadding;
    } else if (_alignment == BOTTOM) {
        area.y = stageHeight() - area.height - _alignmentPadding;
    }
    setActiveArea(area);
    _textField->setY(area.y + margin);
    reDraw();
}

}  // namespace tessaro
