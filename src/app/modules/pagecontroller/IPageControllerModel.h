#pragma once

#include "app/modules/pagecontroller/RouteVO.h"

#include <optional>
#include <string_view>

namespace platform {
class EventDispatcher;
}

namespace tessaro {

/// A cursor over the route table: which page is shown, and where "next" and "back" lead from it.
class IPageControllerModel {
public:
    virtual ~IPageControllerModel() = default;

    /// Gives the model the bus on which it reports the ends of routes. Until then it reports nothing.
    virtual void setEventBus(platform::EventDispatcher& bus) = 0;

    /// Records that a page is being shown. A name outside the route table changes nothing.
    virtual void updateCurrentPage(std::string_view pageName) = 0;
    [[nodiscard]] virtual PageName currentPageName() const = 0;

    /// Neither moves the cursor. At a route's ends they first send `ROUTE_ENDED` or `ROUTE_STARTED`.
    [[nodiscard]] virtual PageName getNextPageEvent() = 0;
    [[nodiscard]] virtual PageName getPreviousPageEvent() = 0;

    /// Moves the cursor to the first page of a route. None when no route has that name.
    [[nodiscard]] virtual std::optional<PageName> getStartOfRouteEvent(std::string_view routeName) = 0;

    /// True until the first page has been recorded.
    [[nodiscard]] virtual bool isFirstPage() const = 0;
};

}  // namespace tessaro
