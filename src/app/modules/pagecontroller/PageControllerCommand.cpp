/*
 * Passes route, next and back requests to the model and dispatches the page name it answers with
 * as a new PageEvent; an event of another type is itself taken as the page to show.
 */
#include "app/modules/pagecontroller/PageControllerCommand.h"

#include "app/modules/pagecontroller/RouteEvent.h"

namespace tessaro {

void PageControllerCommand::execute(const PageEvent& event) {
    if (const auto* route = event.as<RouteEvent>()) {
        startRoute(route->routeName);
    } else if (event.type() == PageEvent::NEXT_PAGE) {
        dispatch(PageEvent(_model.getNextPageEvent()));
    } else if (event.type() == PageEvent::BACK_PAGE) {
        goBack();
    } else {
        leaveCurrentPageFor(event);
    }
}

void PageControllerCommand::goBack() {
    const PageName page = _model.currentPageName();
    // Checked before the model is asked, since getPreviousPageEvent() may itself send
    // ROUTE_STARTED.
    const bool hasNothingBehindIt =
        page == PageEvent::HOME_PAGE || page == PageEvent::FIRST_TIME_LOADING_PAGE || page == PageEvent::LOGIN_PAGE;
    if (!hasNothingBehindIt) {
        dispatch(PageEvent(_model.getPreviousPageEvent()));
    }
}

void PageControllerCommand::startRoute(std::string_view routeName) {
    if (const auto page = _model.getStartOfRouteEvent(routeName)) {
        dispatch(PageEvent(*page));
    }
}

void PageControllerCommand::leaveCurrentPageFor(const PageEvent& page) {
    // The cursor has to settle first, so that it no longer changes once DESTROY_PAGE goes out.
    _model.updateCurrentPage(page.type());
    if (page.autoDestroyPage) {
        dispatch(PageEvent(PageEvent::DESTROY_PAGE));
    }
}

}  // namespace tessaro
