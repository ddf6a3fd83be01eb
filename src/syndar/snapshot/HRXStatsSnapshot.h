/*
 * The three numbers read 0 until the first load, so a 0 alone doesn't show that figures have
 * arrived; the list of records does, as it is none until then. SnapshotManager, a friend, writes
 * all four together.
 */
#pragma once

#include "syndar/HRXProcessingRecord.h"
#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/Snapshot.h"

#include <optional>
#include <vector>

namespace syndar {

/// The server's figures on the messages that it processes.
class HRXStatsSnapshot final : public Snapshot {
public:
    // An update stays open until both figures and status have arrived, unless a failure status
    // ends it.
    HRXStatsSnapshot() : Snapshot(HRX::GET_HRX_STATS_SNAPSHOT, Replies::DATA_AND_STATUS) {}

    [[nodiscard]] int getTotalHRXsProcessed() const { return _totalHRXsProcessed; }
    [[nodiscard]] int getNumHRXsInQueue() const { return _numHRXsInQueue; }
    [[nodiscard]] int getLastQueueWaitTime() const { return _lastQueueWaitTime; }
    /// None before the first load.
    [[nodiscard]] std::optional<std::vector<HRXProcessingRecord>> getLongestHRXProcesses() const {
        return _longestHRXProcesses;
    }

private:
    friend class SnapshotManager;

    int _totalHRXsProcessed = 0;
    int _numHRXsInQueue = 0;
    int _lastQueueWaitTime = 0;
    std::optional<std::vector<HRXProcessingRecord>> _longestHRXProcesses;
};

}  // namespace syndar
