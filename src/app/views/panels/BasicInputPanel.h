#pragma once

#include "app/views/panels/AutoTextPanel.h"
#include "app/views/textfields/MobileInputTextField.h"

namespace tessaro {

/// A message with one text input under it. The Enter key clicks the first button.
class BasicInputPanel : public AutoTextPanel {
public:
    BasicInputPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                    bool is3GS);

    /// Appends four line breaks, which make room for the input.
    void setText(std::string_view message) override;

    [[nodiscard]] const std::string& inputText() const { return _input.field->text(); }
    void setInputText(std::string_view text) { _input.field->setText(text); }

    /// For passwords.
    void setHideTyping(bool hide) { _input.field->setMasked(hide); }

    void reDraw() override;

protected:
    /// A text input and the backing around it.
    struct Input {
        std::shared_ptr<platform::DisplayObject> backing;
        std::shared_ptr<MobileInputTextField> field;
    };

    /// Adds an input like the panel's own, for a subclass that needs a further one.
    [[nodiscard]] Input buildInputField();

    /// Lays an input across the box, with the top of its field at `y`.
    void placeInput(const Input& input, double y) const;

    [[nodiscard]] const Input& input() const { return _input; }

    /// Enter has ended the typing in one of the panel's inputs.
    virtual void handleEnter(MobileInputTextField& field);

private:
    Input _input;
};

}  // namespace tessaro
