/*
 * Builds a box of fixed size with a question near its top and two answer buttons. Both buttons
 * share one handler, which differs only in the event it sends. The question's position follows the
 * box, so each redraw sets it again.
 */
#include "app/views/panels/ConfirmPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

constexpr double AREA_WIDTH = 600;
constexpr double AREA_HEIGHT = 200;
constexpr double BUTTON_WIDTH = 215;
constexpr double BUTTON_HEIGHT = 75;
constexpr double QUESTION_WIDTH = 560;
constexpr double QUESTION_HEIGHT = 120;
constexpr double FONT_SIZE = 30;

/// In screen pixels.
constexpr double QUESTION_TOP = 5;

}  // namespace

ConfirmPanel::ConfirmPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                           bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _question(
          makeGameText(QUESTION_WIDTH * scaleFactor, QUESTION_HEIGHT * scaleFactor, {}, FONT_SIZE * scaleFactor)) {
    centreActiveArea(AREA_WIDTH * scaleFactor, AREA_HEIGHT * scaleFactor);
    // The field's size is fixed and the box does not grow with it, so a long question has to get
    // smaller type.
    _question->setAutoScale(true);
    addChild(_question);
    addAnswer(TessaroCopyConstants::BUTTON_TEXT_OKAY, OKAY);
    addAnswer(TessaroCopyConstants::BUTTON_TEXT_CANCEL, CANCEL);
}

void ConfirmPanel::reDraw() {
    BasePanel::reDraw();
    _question->setPosition(activeArea().centre().x - _question->width() / 2, activeArea().y + QUESTION_TOP);
}

void ConfirmPanel::addAnswer(std::string_view label, platform::EventType<platform::Event> answer) {
    addButton(label, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, [this, answer] {
        // The answer goes out before the dismissal starts, so its listeners run first.
        dispatchEvent(platform::Event(answer));
        dismiss(true);
    });
}

}  // namespace tessaro
