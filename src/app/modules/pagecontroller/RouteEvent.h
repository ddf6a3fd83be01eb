#pragma once

#include "app/modules/pagecontroller/PageEvent.h"

#include <string>
#include <string_view>
#include <utility>

namespace tessaro {

/// Asks for the first page of a route, or reports that navigation has run off one of a route's ends.
class RouteEvent final : public PageEvent {
public:
    static constexpr platform::EventType<RouteEvent> START_ROUTE{"startRoute"};
    static constexpr platform::EventType<RouteEvent> ROUTE_STARTED{"routeStarted"};
    static constexpr platform::EventType<RouteEvent> ROUTE_ENDED{"routeEnded"};

    RouteEvent(platform::EventType<RouteEvent> type, std::string_view routeName, bool goBackWhenRouteHasFinished = true,
               std::string overrideAnimationIn = {}, bool autoDestroyPage = true)
        : PageEvent(type, std::move(overrideAnimationIn), autoDestroyPage),
          routeName(routeName),
          goBackWhenRouteHasFinished(goBackWhenRouteHasFinished) {}

    std::string routeName;

    /// The sender's wish only: the route table alone decides where a route's ends lead.
    bool goBackWhenRouteHasFinished;
};

}  // namespace tessaro
