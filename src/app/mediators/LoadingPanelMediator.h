#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"
#include "app/views/panels/LoadingPanel.h"

namespace tessaro {

/// Keeps a second loading dial from appearing, and removes its own when the wait ends. The dial outlasts page changes.
class LoadingPanelMediator final : public PageMediator<LoadingPanel> {
public:
    void onRegister() override;
};

}  // namespace tessaro
