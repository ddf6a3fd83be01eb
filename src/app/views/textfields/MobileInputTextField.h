#pragma once

#include "platform/controls/TextInput.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <string>
#include <string_view>

namespace tessaro {

/// A text field that can be typed into. A touch lays a real text input over it, and `text` follows what is typed.
///
/// `setMasked(true)` hides a password, both while it is typed and afterwards. Text that is set during the typing is
/// replaced by the next keystroke.
class MobileInputTextField final : public platform::TextField {
public:
    MobileInputTextField(double width, double height, std::string text = {}, std::string_view fontName = "Verdana",
                         double fontSize = 12, platform::Colour colour = 0x000000, bool bold = false);

    /// For the character limit, and for hearing the Enter key.
    [[nodiscard]] platform::TextInput& nativeTextfield() { return _nativeTextfield; }

    /// Begins the typing, as a touch does. Changes nothing off the stage.
    void activate() { _nativeTextfield.beginEditing(*this); }

    /// Hears the field's own touches. An owner may also have it hear those of a backing around the field.
    void handleTouch(const platform::TouchEvent& event);

    void dispose() override;

private:
    platform::TextInput _nativeTextfield;
};

}  // namespace tessaro
