#pragma once

#include "app/modules/pagecontroller/IPageControllerModel.h"

#include <cstddef>
#include <vector>

namespace tessaro {

class RouteEvent;

/// Walks a route table. There is no history: only the page from which the current route was entered is remembered.
class PageControllerModel final : public IPageControllerModel {
public:
    /// There must be a route, and every route must have a page.
    explicit PageControllerModel(std::vector<RouteVO> pageRoutes);

    void setEventBus(platform::EventDispatcher& bus) override { _bus = &bus; }
    void updateCurrentPage(std::string_view pageName) override;
    [[nodiscard]] PageName currentPageName() const override { return currentRoute().events[_currentPageIndex]; }
    [[nodiscard]] PageName getNextPageEvent() override;
    [[nodiscard]] PageName getPreviousPageEvent() override;
    [[nodiscard]] std::optional<PageName> getStartOfRouteEvent(std::string_view routeName) override;
    [[nodiscard]] bool isFirstPage() const override { return _isFirstPage; }

private:
    [[nodiscard]] const RouteVO& currentRoute() const { return _pageRoutes[_currentRouteIndex]; }
    void moveCursor(std::size_t routeIndex, std::size_t pageIndex);
    void report(platform::EventType<RouteEvent> type) const;

    std::vector<RouteVO> _pageRoutes;
    std::size_t _currentRouteIndex = 0;
    std::size_t _currentPageIndex = 0;
    std::optional<PageName> _lastPageBeforeRouteStart;
    bool _isFirstPage = true;
    platform::EventDispatcher* _bus = nullptr;
};

}  // namespace tessaro
