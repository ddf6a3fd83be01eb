#pragma once

#include <functional>
#include <string_view>

/// The program's diagnostic output, on standard error. Never hand it a secret.
namespace platform {

enum class TraceLevel { Debug, Error };

using TraceSink = std::function<void(TraceLevel, std::string_view)>;

/// A line for developers, shown only once `showDebugTraces` has been called.
void trace(std::string_view line);

/// A failure that the user may have to know about. Always shown.
void traceError(std::string_view line);

void showDebugTraces();

/// Hands every line of both levels to `sink` instead, and returns the previous sink. An empty one restores the output.
TraceSink redirectTraces(TraceSink sink);

}  // namespace platform
