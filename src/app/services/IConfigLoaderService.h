#pragma once

#include "app/events/MaintenanceEvent.h"
#include "platform/events/EventDispatcher.h"

#include <string>
#include <string_view>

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

    /// The type of the latest outcome; empty before the first.
    [[nodiscard]] std::string_view lastOutcome() const { return _lastOutcome; }

protected:
    /// Tells the listeners the outcome of a request, and remembers its type.
    void report(const MaintenanceEvent& outcome) {
        _lastOutcome = outcome.type();
        dispatchEvent(outcome);
    }

private:
    std::string _lastOutcome;
};

}  // namespace tessaro
