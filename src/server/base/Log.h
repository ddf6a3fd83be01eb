#pragma once

#include "server/base/Scheduler.h"

#include <source_location>
#include <string_view>

namespace tessaro::server {

/// Writes one line to standard error. It is cut short, and whatever in it could steer a terminal or is not UTF-8 stands
/// as an escape, so it may quote outside input.
/// Each place that logs, `where`, writes at most `LogThrottle::LINES_PER_SECOND` lines a second, and past that its
/// lines are only counted, so that no peer can fill the disk. It may be called on any thread.
void logLine(std::string_view text, std::source_location where = std::source_location::current());

/// Writes a line for each place that has left out lines since it was last told, with how many.
void logLeftOutLines();

/// For the line with which the server ends, which is never left out. What was left out is told first.
void logLastLine(std::string_view text);

/// Has `logLeftOutLines` called once a minute, until it is let go of. A flood that has stopped is told of all the
/// same, and a single line of a kind does not have to wait for another to come.
[[nodiscard]] Timer tellLeftOutLinesEachMinute(Scheduler& scheduler);

}  // namespace tessaro::server
