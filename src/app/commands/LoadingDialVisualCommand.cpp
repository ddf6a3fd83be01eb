/*
 * Adds a new LoadingPanel to the root, sized from the current screen metrics, whatever the event's
 * type.
 */
#include "app/commands/LoadingDialVisualCommand.h"

#include "app/views/panels/LoadingPanel.h"

namespace tessaro {

void LoadingDialVisualCommand::execute(const LoadingStatusEvent& /*event*/) {
    _root.addNew<LoadingPanel>(_metrics.scaleFactor(), _metrics.stageFullScreenWidth(),
                               _metrics.stageFullScreenHeight(), _uiFactory, _metrics.is3Gs());
}

}  // namespace tessaro
