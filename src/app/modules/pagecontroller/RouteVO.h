#pragma once

#include "platform/events/Event.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tessaro {

class PageEvent;

/// A page's name is the type of the event that shows it.
using PageName = platform::EventType<PageEvent>;

/// A short, ordered chain of pages that belong together.
struct RouteVO {
    std::string_view routeName;
    std::vector<PageName> events;

    /// Where "next" leads from the last page.
    std::optional<PageName> endOfRouteLoopEvent = std::nullopt;

    /// Where "back" leads from the first page.
    std::optional<PageName> begginingOfRouteLoopEvent = std::nullopt;
};

}  // namespace tessaro
