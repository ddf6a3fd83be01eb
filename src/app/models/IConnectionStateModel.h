#pragma once

namespace tessaro {

/// Whether the app runs online or in offline mode.
class IConnectionStateModel {
public:
    virtual ~IConnectionStateModel() = default;

    virtual void saveConnectionState(bool isOnline) = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;
};

}  // namespace tessaro
