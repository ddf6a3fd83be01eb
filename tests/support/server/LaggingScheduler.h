#pragma once

#include "server/base/Scheduler.h"

#include <deque>
#include <utility>

namespace support {

/// A clock that stands still and background work that is done only when asked for, as by a disk that lags behind. For
/// the server's parts used in the test's own process.
class LaggingScheduler final : public tessaro::server::Scheduler {
public:
    using Task = tessaro::server::Task;

    [[nodiscard]] tessaro::server::WallTime now() const override { return {}; }
    [[nodiscard]] tessaro::server::Timer after(tessaro::server::Duration /*delay*/, Task /*task*/) override {
        return nullptr;
    }
    void inBackground(Task work, Task done) override { _jobs.emplace_back(std::move(work), std::move(done)); }
    void inParallel(Task work, Task done) override { inBackground(std::move(work), std::move(done)); }

    void catchUp() {
        for (; !_jobs.empty(); _jobs.pop_front()) {
            _jobs.front().first();
            _jobs.front().second();
        }
    }

private:
    std::deque<std::pair<Task, Task>> _jobs;
};

}  // namespace support
