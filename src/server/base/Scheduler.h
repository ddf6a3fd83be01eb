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

/// The server's time, and its ways off the event loop. Everything but the `work` of `inBackground` and `inParallel`
/// runs on one thread.
class Scheduler {
public:
    /// How many jobs given to `inParallel` run at once. Each password hash takes some 19 MiB while it runs.
    static constexpr int PARALLEL_JOBS = 4;

    virtual ~Scheduler() = default;

    [[nodiscard]] virtual WallTime now() const = 0;

    /// Never calls `task` before it has returned. The task may let go of its own timer.
    [[nodiscard]] virtual Timer after(Duration delay, Task task) = 0;

    /// Runs `work` on another thread, then `done` on the event loop. Jobs end in the order in which they were given.
    virtual void inBackground(Task work, Task done) = 0;

    /// The same, but on one of `PARALLEL_JOBS` threads, and in no set order. Jobs beyond those under way wait.
    virtual void inParallel(Task work, Task done) = 0;
};

}  // namespace tessaro::server
