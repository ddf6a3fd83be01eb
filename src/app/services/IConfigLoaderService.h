#pragma once

#include "platform/events/EventDispatcher.h"

namespace tessaro {

/// Fetches the publisher's configuration document, and tells its own listeners the outcome as a `MaintenanceEvent`.
class IConfigLoaderService : public platform::EventDispatcher {
public:
    /// Returns at once; one outcome follows later.
    virtual void loadConfig() = 0;

    /// True while an outcome is awaited.
    [[nodiscard]] virtual bool isLoading() const = 0;

    /// True once a document has said that the server is up.
    [[nodiscard]] virtual bool hasLoadedConfig() const = 0;
};

}  // namespace tessaro
