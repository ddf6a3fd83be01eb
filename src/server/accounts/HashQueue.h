#pragma once

#include "server/base/Scheduler.h"

#include <deque>
#include <map>
#include <string>

namespace tessaro::server {

/// Runs password hashes a few at a time. The addresses that wait take turns, so that an address that asks for many
/// waits for its own hashes and not for those of the others.
class HashQueue {
public:
    /// Beyond this many waiting, an address is asked to wait before it asks again.
    static constexpr int MAXIMUM_WAITING_PER_ADDRESS = 64;

    explicit HashQueue(Scheduler& scheduler);

    [[nodiscard]] bool isFull(const std::string& address) const;

    /// Runs `work` off the event loop, then `done` on it.
    void submit(const std::string& address, Task work, Task done);

private:
    struct Job {
        Task work;
        Task done;
    };

    void startWhatFits();

    Scheduler& _scheduler;
    std::map<std::string, std::deque<Job>> _waiting;

    /// The addresses with waiting jobs, each once, the next to have a job started first.
    std::deque<std::string> _turns;
    int _running = 0;
};

}  // namespace tessaro::server
