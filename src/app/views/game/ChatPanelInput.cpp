#include "app/views/game/ChatPanelInput.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"

namespace tessaro {

namespace {

/// As a share of the stage's width.
constexpr double INPUT_WIDTH = 0.725;
constexpr double INPUT_HEIGHT = 42;
constexpr double INPUT_LEFT = 30;
/// From the input's top to the middle of the bar.
constexpr double INPUT_RISE = 20;
constexpr double INPUT_FONT_SIZE = 35;
constexpr platform::Colour INPUT_COLOUR = 0x0C2733;

constexpr auto SEND_LABEL = "Send";
constexpr double SEND_WIDTH = 98;
constexpr double SEND_HEIGHT = 55;
/// As a share of the usual type size of buttons.
constexpr double SEND_FONT_SIZE = 0.85;
/// From the button's centre to the right edge, in button widths.
constexpr double SEND_INSET = 0.62;

}  // namespace

ChatPanelInput::ChatPanelInput(int stageWidth, double scaleFactor, const IUITextureFactory& uiFactory)
    : _backing(uiFactory.getChatInputBackground()) {
    _backing->setWidth(stageWidth + 1);
    addChild(_backing);
    const double middle = _backing->height() / 2;

    _inputTextfield = addNew<MobileInputTextField>(INPUT_WIDTH * stageWidth, INPUT_HEIGHT * scaleFactor, "",
                                                   TessaroCopyConstants::TESSARO_GAME_FONT,
                                                   INPUT_FONT_SIZE * scaleFactor, INPUT_COLOUR);
    _inputTextfield->setHAlign(platform::HAlign::Left);
    _inputTextfield->setPosition(INPUT_LEFT * scaleFactor, middle - INPUT_RISE * scaleFactor);
    _backing->addEventListener(platform::TouchEvent::TOUCH, _inputTextfield.get(), &MobileInputTextField::handleTouch);

    _sendButton =
        addNew<Button>(uiFactory, scaleFactor, SEND_LABEL, SEND_WIDTH, SEND_HEIGHT, uiFactory.getInputBackground());
    _sendButton->setFontSize(SEND_FONT_SIZE * _sendButton->fontSize());
    _sendButton->setPosition(stageWidth - SEND_INSET * _sendButton->width(), middle);
    _inputTextfield->nativeTextfield().addEventListener(platform::TextInput::ENTER, _sendButton.get(), &Button::click);
}

void ChatPanelInput::clear() {
    _inputTextfield->setText({});
    _inputTextfield->nativeTextfield().setText({});
}

}  // namespace tessaro
