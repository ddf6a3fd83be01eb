#pragma once

#include "app/services/IPushNotificationService.h"

namespace tessaro {

/// For a device without a push service.
class BlankPushService final : public IPushNotificationService {
    void registerDevice(const Styles& /*styles*/) override {}
};

}  // namespace tessaro
