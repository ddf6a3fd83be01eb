/*
 * Links a page to the navigation events, and disposes of its view when DESTROY_PAGE arrives.
 */
#include "app/modules/pagecontroller/BasePageMediator.h"

#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/TessaroPage.h"

namespace tessaro {

void BasePageMediator::onRegister() {
    addContextListener(PageEvent::DESTROY_PAGE, &BasePageMediator::handleDestroyPage, 1);
    relay(PageEvent::NEXT_PAGE, PageEvent::BACK_PAGE, RouteEvent::START_ROUTE);
    // Covers the events of each route in the table, so a page added there needs no change here.
    for (const RouteVO& route : PageEvent::PAGE_ROUTES) {
        for (const PageName page : route.events) {
            relay(page);
        }
    }
}

void BasePageMediator::handleDestroyPage() {
    removeContextListener(PageEvent::DESTROY_PAGE, &BasePageMediator::handleDestroyPage);
    // Holds the view through dispose, which ends this mediator as well.
    const auto view = platform::sharedFrom(&viewAs<platform::DisplayObject>());
    if (const auto page = std::dynamic_pointer_cast<TessaroPage>(view)) {
        // A view that is not a TessaroPage skips this and is only disposed of.
        page->destroy();
    }
    view->dispose();
}

}  // namespace tessaro
