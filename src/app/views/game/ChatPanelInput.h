#pragma once

#include "app/views/generic/Button.h"
#include "app/views/textfields/MobileInputTextField.h"

namespace tessaro {

/// The bar at the foot of the chat: a text input and the Send button. The Enter key clicks the button.
class ChatPanelInput final : public platform::Sprite {
public:
    ChatPanelInput(int stageWidth, double scaleFactor, const IUITextureFactory& uiFactory);

    [[nodiscard]] MobileInputTextField& inputTextfield() const { return *_inputTextfield; }
    [[nodiscard]] Button& sendButton() const { return *_sendButton; }

    /// Empties the input, also while it is being typed into.
    void clear();

    /// The backing's, whatever sticks out of it.
    [[nodiscard]] double width() const override { return _backing->width(); }
    [[nodiscard]] double height() const override { return _backing->height(); }

private:
    std::shared_ptr<platform::DisplayObject> _backing;
    std::shared_ptr<MobileInputTextField> _inputTextfield;
    std::shared_ptr<Button> _sendButton;
};

}  // namespace tessaro
