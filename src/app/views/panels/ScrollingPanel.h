#pragma once

#include "app/views/BasePanel.h"
#include "platform/controls/ScrollContainer.h"

namespace tessaro {

/// The base of the help panels: a modal box whose content scrolls above an Okay button. Okay dismisses it with removal,
/// and each showing starts at the top.
class ScrollingPanel : public BasePanel {
public:
    /// Sent at the start of every dismissal, by Okay or by the owner, so that the owner can give back what the panel
    /// held up.
    static constexpr platform::EventType<platform::Event> CLOSE{"close"};

    void fadeIn() override;
    void dismiss(bool remove = false) override;

    /// Makes the box end higher by this many screen pixels, to keep it clear of something. The dim stays as it is.
    void raiseBottom(double distance);

protected:
    /// The box lies in the middle of the stage, `margin` design pixels from its sides and from its top and bottom.
    ScrollingPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS,
                   platform::Point margin, double okayHeight = Button::DEFAULT_HEIGHT);

    [[nodiscard]] platform::ScrollContainer& contentScroller() const { return *_contentScroller; }
    /// What scrolls, as wide as the box. It takes no touches.
    [[nodiscard]] platform::Sprite& content() const { return _contentScroller->content(); }

private:
    std::shared_ptr<platform::ScrollContainer> _contentScroller;
};

}  // namespace tessaro
