#include "server/accounts/HashQueue.h"

#include <utility>

namespace tessaro::server {

HashQueue::HashQueue(Scheduler& scheduler) : _scheduler(scheduler) {}

bool HashQueue::isFull(const std::string& address) const {
    const auto lane = _waiting.find(address);
    return lane != _waiting.end() && std::ssize(lane->second) >= MAXIMUM_WAITING_PER_ADDRESS;
}

void HashQueue::submit(const std::string& address, Task work, Task done) {
    auto& lane = _waiting[address];
    if (lane.empty()) {
        _turns.push_back(address);
    }
    lane.push_back({std::move(work), std::move(done)});
    startWhatFits();
}

// A queue of its own for the threads would serve the jobs in the order in which they came, so they are handed over
// only as threads come free.
void HashQueue::startWhatFits() {
    while (_running < Scheduler::PARALLEL_JOBS && !_turns.empty()) {
        std::string address = std::move(_turns.front());
        _turns.pop_front();
        const auto lane = _waiting.find(address);
        Job job = std::move(lane->second.front());
        lane->second.pop_front();
        if (lane->second.empty()) {
            _waiting.erase(lane);
        } else {
            _turns.push_back(std::move(address));
        }
        ++_running;
        _scheduler.inParallel(std::move(job.work), [this, done = std::move(job.done)] {
            --_running;
            startWhatFits();
            done();
        });
    }
}

}  // namespace tessaro::server
