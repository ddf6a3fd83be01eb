#pragma once

#include "platform/events/EventDispatcher.h"
#include "syndar/snapshot/SnapshotEvent.h"
#include "syndar/utils/OptionalText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

/// A one-off question to the server about its state. It holds the last answer, is not kept in step, and is filled again
/// by each `Syndar::updateSnapshot`. Dispatches `SnapshotEvent`.
class Snapshot : public platform::EventDispatcher {
public:
    /// The status of the current update. None until it arrives, and always for a kind without a status reply.
    [[nodiscard]] const OptionalText& getStatus() const { return _status; }
    [[nodiscard]] bool updateInProgress() const { return _isUpdateInProgress; }

    /// Called at every load, before `LOAD` is dispatched.
    std::function<void()> onLoad = [] {};

protected:
    enum class Replies { DATA, DATA_AND_STATUS };

    /// `args` follow the request id in the request.
    Snapshot(std::string_view method, Replies replies, std::vector<std::string> args = {});

private:
    friend class SnapshotManager;

    void beginUpdate();
    void dispatchLoaded();
    void dispatchStatus();

    std::string_view _method;
    std::vector<std::string> _args;
    bool _hasStatus;
    bool _isLoaded = false;
    bool _isUpdateInProgress = false;
    OptionalText _status;
};

}  // namespace syndar
