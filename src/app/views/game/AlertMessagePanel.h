#pragma once

#include "app/views/BasePanel.h"

namespace tessaro {

/// A banner with one passing notice. It is never shown twice: leaving the stage, by `removeFromParent` too, disposes
/// it.
class AlertMessagePanel final : public BasePanel {
public:
    enum Alignment { TOP, MIDDLE, BOTTOM };

    AlertMessagePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                      bool is3GS);

    [[nodiscard]] const std::string& text() const { return _textField->text(); }
    void setText(std::string_view text);

    [[nodiscard]] Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment alignment);
    /// How far the banner keeps from the stage's edge at `TOP` and `BOTTOM`, in screen pixels.
    [[nodiscard]] int alignmentPadding() const { return _alignmentPadding; }
    void setAlignmentPadding(int padding);

    /// Fades in, and dismisses itself when `life` has passed.
    void fadeInAndDieIn(platform::Milliseconds life = std::chrono::seconds{1});

    /// Always removes the panel. Harmless for one that has already gone.
    void dismiss(bool remove = true) override;

private:
    void removedFromStage() override { dispose(); }
    void align();

    std::shared_ptr<platform::TextField> _textField;
    Alignment _alignment = MIDDLE;
    int _alignmentPadding = 0;
    platform::Timer _timedDismissal;
};

}  // namespace tessaro
