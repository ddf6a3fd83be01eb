#pragma once

#include "server/base/Scheduler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace support {

/// Time that passes only when the test says so, for what would take the real program minutes or days. Background work
/// is done at once, and what follows it when time is next advanced.
class SteppedScheduler final : public tessaro::server::Scheduler {
public:
    using Duration = tessaro::server::Duration;
    using Task = tessaro::server::Task;
    using Timer = tessaro::server::Timer;
    using WallTime = tessaro::server::WallTime;

    WallTime now() const override { return _now; }

    Timer after(Duration delay, Task task) override {
        Timer timer = std::make_shared<char>();
        _due.emplace(_now + delay, [handle = std::weak_ptr(timer), task = std::move(task)] {
            if (!handle.expired()) {
                task();
            }
        });
        return timer;
    }

    void inBackground(Task work, Task done) override {
        work();
        _due.emplace(_now, std::move(done));
    }

    void inParallel(Task work, Task done) override { inBackground(std::move(work), std::move(done)); }

    /// A task that throws stops the advance where it is, with the tasks after it still due.
    void advance(Duration time) {
        const WallTime end = _now + time;
        while (!_due.empty() && _due.begin()->first <= end) {
            const auto next = _due.extract(_due.begin());
            _now = std::max(_now, next.key());
            next.mapped()();
        }
        _now = end;
    }

private:
    WallTime _now{std::chrono::days(20'000)};
    std::multimap<WallTime, Task> _due;
};

}  // namespace support
