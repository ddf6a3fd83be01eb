#include "server/base/Log.h"

#include "server/base/LogThrottle.h"
#include "server/base/Text.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace tessaro::server {

namespace {

using namespace std::chrono_literals;

/// Uploads are stored, and may log, on a thread of their own.
struct SharedLog {
    std::mutex guard;
    LogThrottle throttle;
};

SharedLog& sharedLog() {
    static SharedLog log;
    return log;
}

void write(std::string_view text) {
    constexpr std::size_t MAXIMUM_LENGTH = 300;
    // Cut before the escapes are written, so that the cut splits neither a character nor an escape.
    const std::string line = withVisibleEscapes(firstCharacters(text, MAXIMUM_LENGTH));
    std::fprintf(stderr, "tessaro-server: %s\n", line.c_str());
}

void writeLeftOut(LogThrottle& throttle) {
    for (const std::string& report : throttle.takeReports()) {
        write(report);
    }
}

/// Only the time between lines counts, and unlike the wall clock this one never jumps back.
WallTime steadyNow() {
    return WallTime(std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch()));
}

void tellEachMinute(Scheduler& scheduler, const std::weak_ptr<Timer>& next) {
    if (const auto timer = next.lock()) {
        *timer = scheduler.after(1min, [&scheduler, next] {
            logLeftOutLines();
            tellEachMinute(scheduler, next);
        });
    }
}

}  // namespace

void logLine(std::string_view text, std::source_location where) {
    const std::string kind = std::string(where.file_name()) + ':' + std::to_string(where.line());
    SharedLog& log = sharedLog();
    const std::scoped_lock lock(log.guard);
    if (log.throttle.admit(kind, text, steadyNow())) {
        write(text);
    }
}

void logLeftOutLines() {
    SharedLog& log = sharedLog();
    const std::scoped_lock lock(log.guard);
    writeLeftOut(log.throttle);
}

void logLastLine(std::string_view text) {
    SharedLog& log = sharedLog();
    const std::scoped_lock lock(log.guard);
    writeLeftOut(log.throttle);
    write(text);
}

Timer tellLeftOutLinesEachMinute(Scheduler& scheduler) {
    auto timer = std::make_shared<Timer>();
    tellEachMinute(scheduler, timer);
    return timer;
}

}  // namespace tessaro::server
