/*
 * Holds a single flag that reports what was last saved; it does not look at the link itself.
 */
#pragma once

#include "app/models/IConnectionStateModel.h"

namespace tessaro {

/// Offline until told otherwise.
class ConnectionStateModel final : public IConnectionStateModel {
public:
    void saveConnectionState(bool isOnline) override { _connectionState = isOnline; }
    [[nodiscard]] bool isConnected() const override { return _connectionState; }

private:
    bool _connectionState = false;
};

}  // namespace tessaro
