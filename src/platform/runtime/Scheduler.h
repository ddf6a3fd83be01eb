#pragma once

#include "platform/events/Owner.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {

using Milliseconds = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Milliseconds>;

struct ScheduledCall;

/// A handle on a scheduled call. Dropping or replacing the handle does not cancel the call.
class Timer {
public:
    Timer() = default;

    void cancel();

    /// False once cancelled, once its owner has ended, and from the moment a one-off call begins.
    [[nodiscard]] bool isActive() const;

private:
    friend class Scheduler;

    explicit Timer(std::weak_ptr<ScheduledCall> call) : _call(std::move(call)) {}

    std::weak_ptr<ScheduledCall> _call;
};

/// The one source of time: clock readings, timers and frame ticks. Calls run in order of their due time, then in the
/// order they were asked for, and end with their owner. A subclass supplies the clock and the wake-ups.
class Scheduler {
public:
    static constexpr Milliseconds FRAME_INTERVAL{16};

    virtual ~Scheduler() = default;

    /// The time since start-up. It never runs backwards.
    [[nodiscard]] virtual Milliseconds now() const = 0;
    [[nodiscard]] virtual WallTime wallTime() const = 0;

    /// Calls `function` once, never from inside this call.
    Timer after(Milliseconds delay, const Owner* owner, std::function<void()> function);

    /// Calls `function` every `interval`. Ticks that were missed are not made up for.
    Timer every(Milliseconds interval, const Owner* owner, std::function<void()> function);

    /// Calls `function` once a frame, together with every other frame callback.
    Timer everyFrame(const Owner* owner, std::function<void()> function);

    /// When the next call is due; none while nothing is scheduled.
    [[nodiscard]] std::optional<Milliseconds> nextDueTime();

protected:
    /// Runs the calls that are due by now. Those that they schedule wait for the next run.
    void runDueCalls();

    /// Tells the subclass that `nextDueTime` may have moved.
    virtual void scheduleChanged() {}

private:
    Timer schedule(Milliseconds due, std::optional<Milliseconds> interval, const Owner& owner,
                   std::function<void()> function);

    std::multimap<Milliseconds, std::shared_ptr<ScheduledCall>> _calls;
};

}  // namespace platform
