/*
 * Hands each line to the installed sink or, without one, to standard error if its level reaches a
 * threshold.
 */
#include "platform/runtime/Trace.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

TraceSink redirection;
TraceLevel lowestShown = TraceLevel::Error;

void write(TraceLevel level, std::string_view line) {
    // The sink comes before the threshold, so it also gets debug lines that standard error would
    // not show.
    if (redirection) {
        redirection(level, line);
    } else if (level >= lowestShown) {
        // A view need not end in a zero byte, so its length goes along as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void trace(std::string_view line) {
    write(TraceLevel::Debug, line);
}

void traceError(std::string_view line) {
    write(TraceLevel::Error, line);
}

void showDebugTraces() {
    lowestShown = TraceLevel::Debug;
}

TraceSink redirectTraces(TraceSink sink) {
    return std::exchange(redirection, std::move(sink));
}

}  // namespace platform
