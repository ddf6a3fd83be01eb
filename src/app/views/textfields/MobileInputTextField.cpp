/*
 * Couples a drawn text field to a native text input: a touch that begins starts the editing, and
 * each change of the input is copied back into the field's own text.
 */
#include "app/views/textfields/MobileInputTextField.h"

namespace tessaro {

MobileInputTextField::MobileInputTextField(double width, double height, std::string text, std::string_view fontName,
                                           double fontSize, platform::Colour colour, bool bold)
    : TextField(width, height, std::move(text), fontName, fontSize, colour, bold) {
    using platform::TextInput;
    addEventListener(platform::TouchEvent::TOUCH, this, &MobileInputTextField::handleTouch);
    _nativeTextfield.addEventListener(TextInput::CHANGE, this, [this] { setText(_nativeTextfield.text()); });
    // Alpha hides the drawn text while the input has the focus, so that the same words do not show
    // twice.
    _nativeTextfield.addEventListener(TextInput::FOCUS_IN, this, [this] { setAlpha(0); });
    _nativeTextfield.addEventListener(TextInput::FOCUS_OUT, this, [this] { setAlpha(1); });
}

void MobileInputTextField::handleTouch(const platform::TouchEvent& event) {
    if (event.touch.phase == platform::TouchPhase::Began) {
        activate();
    }
}

void MobileInputTextField::dispose() {
    // The editing ends before the base class disposes of the field that it was begun on.
    _nativeTextfield.endEditing();
    TextField::dispose();
}

}  // namespace tessaro
