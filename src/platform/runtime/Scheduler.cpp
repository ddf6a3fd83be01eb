#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

struct ScheduledCall {
    OwnerRef owner;
    std::optional<Milliseconds> interval;
    std::function<void()> function;
};

namespace {

/// The first of `start`, `start + interval`, ... that lies after `now`.
Milliseconds nextTick(Milliseconds start, Milliseconds interval, Milliseconds now) {
    return start + interval * ((now - start) / interval + 1);
}

}  // namespace

void Timer::cancel() {
    if (const auto call = std::exchange(_call, {}).lock()) {
        call->owner = {};
    }
}

bool Timer::isActive() const {
    const auto call = _call.lock();
    return call && call->owner.isAlive();
}

Timer Scheduler::after(Milliseconds delay, const Owner* owner, std::function<void()> function) {
    return schedule(now() + std::max(delay, Milliseconds{0}), std::nullopt, *owner, std::move(function));
}

Timer Scheduler::every(Milliseconds interval, const Owner* owner, std::function<void()> function) {
    interval = std::max(interval, Milliseconds{1});
    return schedule(now() + interval, interval, *owner, std::move(function));
}

Timer Scheduler::everyFrame(const Owner* owner, std::function<void()> function) {
    return schedule(nextTick({}, FRAME_INTERVAL, now()), FRAME_INTERVAL, *owner, std::move(function));
}

std::optional<Milliseconds> Scheduler::nextDueTime() {
    while (!_calls.empty() && !_calls.begin()->second->owner.isAlive()) {
        _calls.extract(_calls.begin());
    }
    return _calls.empty() ? std::nullopt : std::optional(_calls.begin()->first);
}

void Scheduler::runDueCalls() {
    const Milliseconds time = now();
    std::vector<std::shared_ptr<ScheduledCall>> due;
    while (!_calls.empty() && _calls.begin()->first <= time) {
        auto entry = _calls.extract(_calls.begin());
        const auto& call = due.emplace_back(entry.mapped());
        if (const auto& interval = call->interval; interval && call->owner.isAlive()) {
            entry.key() = nextTick(entry.key(), *interval, time);
            _calls.insert(std::move(entry));
        }
    }
    for (const auto& call : due) {
        const OwnerRef owner = call->interval ? call->owner : std::exchange(call->owner, {});
        owner.call(call->function);
    }
    scheduleChanged();
}

Timer Scheduler::schedule(Milliseconds due, std::optional<Milliseconds> interval, const Owner& owner,
                          std::function<void()> function) {
    const auto call = std::make_shared<ScheduledCall>(ScheduledCall{OwnerRef(owner), interval, std::move(function)});
    _calls.emplace(due, call);
    scheduleChanged();
    return Timer(call);
}

}  // namespace platform
