/*
 * Centres the logo, which takes no touches, at the top of the page, and gives the derived pages a
 * header bar and a scroller cut to the height left under it.
 */
#include "app/views/menus/MenuPage.h"

#include "app/factories/IUITextureFactory.h"
#include "app/modules/pagecontroller/RouteEvent.h"

namespace tessaro {
namespace {

/// In screen pixels. It leaves no seam between the bar and what scrolls under it.
constexpr double SCROLLER_OVERLAP = 1;

}  // namespace

MenuPage::MenuPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory)
    : TessaroPage(scaleFactor, stageWidth, stageHeight), _uiFactory(uiFactory), _logo(uiFactory.getTessaroLogo()) {
    _logo->setX((stageWidth - _logo->width()) / 2);
    _logo->setTouchable(false);
    addChild(_logo);
}

void MenuPage::destroy() {
    disposeChildren();
    TessaroPage::destroy();
}

std::shared_ptr<MainMenuHeader> MenuPage::addHeader() {
    return addHeader(PageEvent(PageEvent::BACK_PAGE), RouteEvent(RouteEvent::START_ROUTE, PageEvent::SETTINGS_ROUTE));
}

std::shared_ptr<platform::ScrollContainer> MenuPage::addScrollerUnder(const MainMenuHeader& header) {
    // A header at 100 that is 80 high puts the scroller at 179; on a stage 960 high it gets 781,
    // and so ends at the stage's bottom edge.
    const double top = header.y() + header.height() - SCROLLER_OVERLAP;
    auto scroller = addNew<platform::ScrollContainer>(stageWidth(), stageHeight() - top);
    scroller->setY(top);
    return scroller;
}

}  // namespace tessaro
