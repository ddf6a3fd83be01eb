#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tessaro::server {

using Duration = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Duration>;
using Task = std::function<void()>;

/// A call that is yet to be made. Letting go of it calls it off.
using Timer = std::shared_ptr<void>;

/// The server's time, and its way off the event loop. Everything but the `work` of `inBackground` runs on one thread.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    [[nodiscard]] virtual WallTime now() const = 0;

    /// Never calls `task` before it has returned. The task may let go of its own timer.
    [[nodiscard]] virtual Timer after(Duration delay, Task task) = 0;

    /// Runs `work` on another thread, then `done` on the event loop. Jobs end in the order in which they were given.
    virtual void inBackground(Task work, Task done) = 0;
};

}  // namespace tessaro::server
