#pragma once

#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace support {

/// A scheduler whose time moves only when a test says so.
class ManualScheduler final : public platform::Scheduler {
public:
    [[nodiscard]] platform::Milliseconds now() const override { return _now; }
    [[nodiscard]] platform::WallTime wallTime() const override { return _wallStart + _now; }

    void setWallTime(platform::WallTime time) { _wallStart = time - _now; }

    /// Moves the clock on, stopping at each call that falls due.
    void advance(platform::Milliseconds duration) {
        const auto end = _now + duration;
        for (auto due = nextDueTime(); due && *due <= end; due = nextDueTime()) {
            _now = std::max(_now, *due);
            runDueCalls();
        }
        _now = end;
    }

    [[nodiscard]] bool isIdle() { return !nextDueTime(); }

private:
    platform::Milliseconds _now{0};
    platform::WallTime _wallStart{platform::Milliseconds{1'700'000'000'000}};
};

}  // namespace support
