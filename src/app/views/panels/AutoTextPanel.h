#pragma once

#include "app/views/BasePanel.h"
#include "platform/display/TextField.h"

namespace tessaro {

/// A message in the middle of the stage, in a box as high as the text and the buttons need.
class AutoTextPanel : public BasePanel {
public:
    AutoTextPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    [[nodiscard]] const std::string& text() const { return _textField->text(); }
    virtual void setText(std::string_view message);

    void reDraw() override;

protected:
    [[nodiscard]] platform::TextField& textField() const { return *_textField; }

private:
    std::shared_ptr<platform::TextField> _textField;
};

}  // namespace tessaro
