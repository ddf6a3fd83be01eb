/*
 * Keeps the progress of one update and reports its replies, driven by SnapshotManager.
 */
#include "syndar/snapshot/Snapshot.h"

#include <utility>

namespace syndar {

Snapshot::Snapshot(std::string_view method, Replies replies, std::vector<std::string> args)
    : _method(method), _args(std::move(args)), _hasStatus(replies == Replies::DATA_AND_STATUS) {}

// Forgets the loaded mark and status of the previous update, so they can't end this one early.
// Data held by subclasses stays readable until the next load.
void Snapshot::beginUpdate() {
    _isUpdateInProgress = true;
    _isLoaded = false;
    _status.reset();
}

void Snapshot::dispatchLoaded() {
    // A copy, since the callback may replace itself.
    if (const auto callback = onLoad) {
        callback();
    }
    dispatchEvent(SnapshotEvent(SnapshotEvent::LOAD, platform::sharedFrom(this)));
}

void Snapshot::dispatchStatus() {
    dispatchEvent(SnapshotEvent(SnapshotEvent::STATUS, platform::sharedFrom(this)));
}

}  // namespace syndar
