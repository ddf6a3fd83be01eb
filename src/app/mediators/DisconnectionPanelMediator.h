#pragma once

#include "app/modules/pagecontroller/BasePageMediator.h"

namespace tessaro {

/// Passes a press on Reconnect to the bus, and removes the panel once there is news of the connection or a new page.
class DisconnectionPanelMediator final : public BasePageMediator {
public:
    void onRegister() override;
};

}  // namespace tessaro
