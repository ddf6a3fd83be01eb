/*
 * Keeps a cursor of two indices into a route table and answers from it where navigation leads. The
 * next and previous lookups leave the cursor alone; it follows when the chosen page comes back
 * through updateCurrentPage(). Starting a route is the exception, as it moves the cursor at once.
 * A page remembered on changing routes is the fallback when a route's end names no target.
 */
#include "app/modules/pagecontroller/PageControllerModel.h"

#include "app/modules/pagecontroller/RouteEvent.h"
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <cassert>

namespace tessaro {

PageControllerModel::PageControllerModel(std::vector<RouteVO> pageRoutes) : _pageRoutes(std::move(pageRoutes)) {
    assert(!_pageRoutes.empty());
    assert(std::ranges::none_of(_pageRoutes, [](const RouteVO& route) { return route.events.empty(); }));
}

void PageControllerModel::updateCurrentPage(std::string_view pageName) {
    for (std::size_t routeIndex = 0; routeIndex < _pageRoutes.size(); ++routeIndex) {
        const auto& pages = _pageRoutes[routeIndex].events;
        if (const auto page = std::ranges::find(pages, pageName, &PageName::text); page != pages.end()) {
            moveCursor(routeIndex, static_cast<std::size_t>(page - pages.begin()));
            return;
        }
    }
}

PageName PageControllerModel::getNextPageEvent() {
    const RouteVO& route = currentRoute();
    // With three pages, index 1 gives events[2]; index 2 fails the test, as 2 + 1 is not below 3,
    // and the route has ended.
    if (_currentPageIndex + 1 < route.events.size()) {
        return route.events[_currentPageIndex + 1];
    }
    report(RouteEvent::ROUTE_ENDED);
    // The route's own target comes first, then the remembered page, then the route's first page
    // again.
    return route.endOfRouteLoopEvent.value_or(_lastPageBeforeRouteStart.value_or(route.events.front()));
}

PageName PageControllerModel::getPreviousPageEvent() {
    const RouteVO& route = currentRoute();
    if (_currentPageIndex > 0) {
        return route.events[_currentPageIndex - 1];
    }
    report(RouteEvent::ROUTE_STARTED);
    return route.begginingOfRouteLoopEvent.value_or(_lastPageBeforeRouteStart.value_or(route.events.back()));
}

std::optional<PageName> PageControllerModel::getStartOfRouteEvent(std::string_view routeName) {
    const auto route = std::ranges::find(_pageRoutes, routeName, &RouteVO::routeName);
    if (route == _pageRoutes.end()) {
        return std::nullopt;
    }
    // Read before the indices change, since currentPageName() depends on them.
    _lastPageBeforeRouteStart = currentPageName();
    _currentRouteIndex = static_cast<std::size_t>(route - _pageRoutes.begin());
    _currentPageIndex = 0;
    return currentPageName();
}

void PageControllerModel::moveCursor(std::size_t routeIndex, std::size_t pageIndex) {
    if (routeIndex != _currentRouteIndex) {
        // Going from page A into another route remembers A; coming back to A forgets it, so that
        // A's route does not lead to A itself at its ends.
        const bool isReturning = _lastPageBeforeRouteStart == _pageRoutes[routeIndex].events[pageIndex];
        _lastPageBeforeRouteStart = isReturning ? std::nullopt : std::optional(currentPageName());
    }
    _currentRouteIndex = routeIndex;
    _currentPageIndex = pageIndex;
    _isFirstPage = false;
}

void PageControllerModel::report(platform::EventType<RouteEvent> type) const {
    if (_bus != nullptr) {
        _bus->dispatchEvent(RouteEvent(type, currentRoute().routeName));
    }
}

}  // namespace tessaro
