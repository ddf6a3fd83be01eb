#pragma once

#include "app/views/BasePanel.h"
#include "platform/display/TextField.h"

namespace tessaro {

/// A question with Okay and Cancel. It sends the answer on itself, and then dismisses itself with removal.
class ConfirmPanel final : public BasePanel {
public:
    static constexpr platform::EventType<platform::Event> OKAY{"OKAY"};
    static constexpr platform::EventType<platform::Event> CANCEL{"CANCEL"};

    ConfirmPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    [[nodiscard]] const std::string& text() const { return _question->text(); }
    void setText(std::string_view question) { _question->setText(question); }

    void reDraw() override;

private:
    void addAnswer(std::string_view label, platform::EventType<platform::Event> answer);

    std::shared_ptr<platform::TextField> _question;
};

}  // namespace tessaro
