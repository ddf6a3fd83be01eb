#pragma once

#include "platform/runtime/Scheduler.h"

#include <chrono>
#include <memory>

namespace platform {

/// The scheduler of a running program: the machine's clocks, and one wake-up of the event loop for the next call.
class SystemScheduler final : public Scheduler {
public:
    SystemScheduler();
    ~SystemScheduler() override;

    [[nodiscard]] Milliseconds now() const override;
    [[nodiscard]] WallTime wallTime() const override;

private:
    struct Alarm;

    void scheduleChanged() override;

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::unique_ptr<Alarm> _alarm;
};

}  // namespace platform
