/*
 * Prints the stored history of a logger to the debug trace and, through a listener, each `UPDATE`
 * that follows.
 */
#include "syndar/logger/LogTracer.h"

#include "platform/runtime/Trace.h"
#include "syndar/logger/Logger.h"

namespace syndar {

namespace {

void print(const LogEvent& event) {
    // INFO and WARN have four letters, so an extra space lines their messages up with those of the
    // five-letter levels.
    const bool isShortName = event.getLevel() == Logger::INFO || event.getLevel() == Logger::WARN;
    platform::trace(concatenate(event.getTimeStamp(), event.getTimeStamp() == "" ? "" : " ", event.getLevel(),
                                isShortName ? ":  " : ": ", event.getMessage()));
}

}  // namespace

LogTracer::LogTracer(Logger& log) {
    log.addEventListener(LogEvent::UPDATE, this, print);
    for (const auto& line : log.getHistory()) {
        platform::trace(line);
    }
}

}  // namespace syndar
