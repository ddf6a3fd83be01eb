/*
 * Ties the loading panel to the loading events on the bus: progress goes to the view, and either
 * ending takes it down.
 */
#include "app/mediators/LoadingPanelMediator.h"

#include "app/events/LoadingStatusEvent.h"

namespace tessaro {

// The base onRegister is not called, so no DESTROY_PAGE listener is added here and page changes
// pass the panel by.
void LoadingPanelMediator::onRegister() {
    // Ahead of the command that would add another dial.
    addContextListener(
        LoadingStatusEvent::START, [](const platform::Event& event) { event.stopImmediatePropagation(); }, 1);
    addContextListener(LoadingStatusEvent::PROGRESS,
                       [this](const LoadingStatusEvent& event) { view().updateProgress(event.progress); });
    addContextListener(LoadingStatusEvent::COMPLETE, &LoadingPanelMediator::handleDestroyPage);
    addContextListener(LoadingStatusEvent::FAILED, &LoadingPanelMediator::handleDestroyPage);
}

}  // namespace tessaro
