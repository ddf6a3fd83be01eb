/*
 * Lays a text input over the room that the message's trailing line breaks leave. Each redraw first
 * lets the base class fit the box to the text, then derives the input's place and width from the
 * result, so the order matters. A subclass can build and place further inputs with the same two
 * steps. Enter ends the editing and then goes through a virtual handler.
 */
#include "app/views/panels/BasicInputPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"

namespace tessaro {
namespace {

constexpr double INPUT_HEIGHT = 45;
constexpr double INPUT_FONT_SIZE = 30;
constexpr platform::Colour INPUT_COLOUR = 0x0C2733;
constexpr std::size_t MAXIMUM_CHARACTERS = 30;

/// As shares of the box's width and of the message's height.
constexpr double INPUT_WIDTH = 0.8;
constexpr double INPUT_TOP = 0.6;

/// How far the backing reaches beyond each side of the input, as shares of the input's size.
constexpr double BACKING_MARGIN_ACROSS = 0.1;
constexpr double BACKING_MARGIN_DOWN = 0.25;

}  // namespace

BasicInputPanel::BasicInputPanel(double scaleFactor, int stageWidth, int stageHeight,
                                 const IUITextureFactory& uiFactory, bool is3GS)
    : AutoTextPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS), _input(buildInputField()) {}

void BasicInputPanel::setText(std::string_view message) {
    // The breaks become part of the stored text, so `text()` returns them along with the message.
    AutoTextPanel::setText(std::string(message) + "\n\n\n\n");
}

void BasicInputPanel::reDraw() {
    AutoTextPanel::reDraw();
    // With the text at 100 and 200 high, the input's top comes to 100 + 0.6 * 200 = 220.
    placeInput(_input, textField().y() + INPUT_TOP * textField().height());
}

BasicInputPanel::Input BasicInputPanel::buildInputField() {
    const auto backing = uiFactory().getInputBackground();
    addChild(backing);
    const auto field = addNew<MobileInputTextField>(stageWidth(), INPUT_HEIGHT * scaleFactor(), "",
                                                    TessaroCopyConstants::TESSARO_GAME_FONT,
                                                    INPUT_FONT_SIZE * scaleFactor(), INPUT_COLOUR);
    field->setAutoScale(true);
    field->nativeTextfield().setMaxChars(MAXIMUM_CHARACTERS);
    // The listener captures a plain reference, so it does not itself keep the field alive.
    field->nativeTextfield().addEventListener(platform::TextInput::ENTER, this, [this, &field = *field] {
        field.nativeTextfield().endEditing();
        handleEnter(field);
    });
    // The player sees the backing as the input, so its rim takes the touch as well.
    backing->addEventListener(platform::TouchEvent::TOUCH, field.get(), &MobileInputTextField::handleTouch);
    return {backing, field};
}

void BasicInputPanel::placeInput(const Input& input, double y) const {
    const double width = INPUT_WIDTH * activeArea().width;
    input.field->setWidth(width);
    input.field->setPosition(activeArea().centre().x - width / 2, y);

    // In a box 500 wide the field is 400 and the margin 40 on each side, so the backing is 480 and
    // stays inside the box.
    const platform::Point margin{BACKING_MARGIN_ACROSS * width, BACKING_MARGIN_DOWN * input.field->height()};
    input.backing->setPosition(input.field->position() - margin);
    input.backing->setWidth(width + 2 * margin.x);
    input.backing->setHeight(input.field->height() + 2 * margin.y);
}

void BasicInputPanel::handleEnter(MobileInputTextField& /*field*/) {
    // Enter does nothing while the panel takes no touches. The list must also be checked, as
    // `front()` needs at least one button.
    if (touchable() && !buttons().empty()) {
        buttons().front()->click();
    }
}

}  // namespace tessaro
