/*
 * Lays a scroll container over a centred box, above a dismiss button, and keeps box and scroller
 * in step when the lower end moves. The button has to exist before the scroller is sized, because
 * its actual height is subtracted.
 */
#include "app/views/panels/ScrollingPanel.h"

#include "app/constants/TessaroCopyConstants.h"

#include <cmath>

namespace tessaro {

namespace {

constexpr double SCROLLER_TOP = 8;
/// What the scroller leaves of the box besides the button, so that no line runs into that.
constexpr double SCROLLER_CLEARANCE = 28;

}  // namespace

ScrollingPanel::ScrollingPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               bool is3GS, platform::Point margin, double okayHeight)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _contentScroller(addNew<platform::ScrollContainer>()) {
    // The margin counts on both sides: a stage 640 wide with a margin of 20 at scale 2 gives a box
    // of 640 - 80 = 560.
    centreActiveArea(std::trunc(stageWidth - 2 * margin.x * scaleFactor),
                     std::trunc(stageHeight - 2 * margin.y * scaleFactor));
    setDisableBackground(true);
    const auto okay = addDismissButton(TessaroCopyConstants::BUTTON_TEXT_OKAY, Button::DEFAULT_WIDTH, okayHeight);

    const platform::Rectangle& area = activeArea();
    _contentScroller->setPosition(area.x, area.y + SCROLLER_TOP * scaleFactor);
    _contentScroller->setSize(area.width, area.height - okay->height() - SCROLLER_CLEARANCE * scaleFactor);
    content().setTouchable(false);
}

void ScrollingPanel::fadeIn() {
    _contentScroller->setVerticalScrollPosition(0);
    BasePanel::fadeIn();
}

void ScrollingPanel::dismiss(bool remove) {
    // A listener may let go of the panel.
    const auto alive = keepAlive();
    dispatchEvent(platform::Event(CLOSE));
    BasePanel::dismiss(remove);
}

void ScrollingPanel::raiseBottom(double distance) {
    platform::Rectangle area = activeArea();
    area.height -= distance;
    setActiveArea(area);
    // Box and scroller lose the same height, which keeps the button's room between them. Repeated
    // calls add up.
    _contentScroller->setHeight(_contentScroller->height() - distance);
    reDraw();
}

}  // namespace tessaro
