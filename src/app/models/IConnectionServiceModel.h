#pragma once

#include "platform/injection/Injector.h"

namespace tessaro {

class IServerConnectionService;

/// Holds the two game services for the life of the app. One of them at a time is bound as `IServerConnectionService`.
class IConnectionServiceModel {
public:
    virtual ~IConnectionServiceModel() = default;

    /// Creates both services. Called once, before any other operation.
    virtual void init(platform::Injector& injector) = 0;

    [[nodiscard]] virtual IServerConnectionService& syndarConnectionService() const = 0;
    [[nodiscard]] virtual IServerConnectionService& passAndPlayConnectionService() const = 0;

    /// Whether the link was up when the online service made way for a local game. False while it is bound.
    [[nodiscard]] virtual bool connectionStateAtUnmapping() const = 0;
    virtual void setConnectionStateAtUnmapping(bool wasConnected) = 0;
};

}  // namespace tessaro
