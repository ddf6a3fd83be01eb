#include "platform/runtime/SystemScheduler.h"

#include <QTimer>

#include <algorithm>

namespace platform {

struct SystemScheduler::Alarm : QTimer {};

SystemScheduler::SystemScheduler() : _alarm(std::make_unique<Alarm>()) {
    _alarm->setSingleShot(true);
    _alarm->setTimerType(Qt::PreciseTimer);
    _alarm->callOnTimeout([this] { runDueCalls(); });
}

SystemScheduler::~SystemScheduler() = default;

Milliseconds SystemScheduler::now() const {
    return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now() - _start);
}

WallTime SystemScheduler::wallTime() const {
    return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
}

void SystemScheduler::scheduleChanged() {
    // Qt counts a timer's interval in 32 bits.
    constexpr Milliseconds LONGEST_WAIT = std::chrono::days{1};
    if (const auto due = nextDueTime()) {
        _alarm->start(std::clamp(*due - now(), Milliseconds{0}, LONGEST_WAIT));
    } else {
        _alarm->stop();
    }
}

}  // namespace platform
