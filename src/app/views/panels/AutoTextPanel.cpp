#include "app/views/panels/AutoTextPanel.h"

#include "app/views/textfields/GameText.h"
#include "platform/runtime/Text.h"

#include <cmath>

namespace tessaro {
namespace {

constexpr double AREA_WIDTH = 560;
constexpr double MARGIN = 33;
constexpr double FONT_SIZE = 25;
constexpr double EMPTY_TEXT_HEIGHT = 34;

/// Keeps wrapped lines off the sides of the box.
constexpr double TEXT_INSET = 20;

/// The first guess at the text's height, and the screen pixels added once it fits.
constexpr double LINES_PER_CHARACTER = 1.0 / 80;
constexpr double TEXT_SLACK = 5;

}  // namespace

AutoTextPanel::AutoTextPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                             bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _textField(makeGameText(stageWidth, EMPTY_TEXT_HEIGHT * scaleFactor, {}, FONT_SIZE * scaleFactor)) {
    centreActiveArea(AREA_WIDTH * scaleFactor, stageHeight / 2.0);
    _textField->setTouchable(false);
    addChild(_textField);
}

void AutoTextPanel::setText(std::string_view message) {
    const double inset = bordering() + TEXT_INSET * scaleFactor();
    const double fontSize = _textField->fontSize();
    _textField->setText(message);
    _textField->setX(activeArea().x + inset);
    _textField->setWidth(activeArea().width - 2 * inset);
    _textField->setHeight(fontSize * static_cast<double>(platform::characterCount(text())) * LINES_PER_CHARACTER);
    growToFitText(*_textField, fontSize);
    _textField->setHeight(_textField->height() + TEXT_SLACK);
    reDraw();
}

void AutoTextPanel::reDraw() {
    const double margin = MARGIN * scaleFactor();
    // Without buttons the lower margin is still needed, or the text would sit on the edge of the box.
    const double buttonHeight = buttons().empty() ? 0 : buttons().front()->height();
    platform::Rectangle area = activeArea();
    area.height = std::trunc(margin + _textField->height() + margin + buttonHeight);
    area.y = (stageHeight() - area.height) / 2;
    setActiveArea(area);
    _textField->setY(area.y + margin);
    BasePanel::reDraw();
}

}  // namespace tessaro
