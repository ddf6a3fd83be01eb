#pragma once

#include "platform/runtime/Trace.h"

#include <string>

namespace support {

/// Collects the program's diagnostic output for as long as it lives.
class CapturedTraces {
public:
    CapturedTraces() = default;
    CapturedTraces(const CapturedTraces&) = delete;
    CapturedTraces& operator=(const CapturedTraces&) = delete;
    ~CapturedTraces() { platform::redirectTraces(_previous); }

    /// Every line so far, each ended by a line break.
    [[nodiscard]] const std::string& text() const { return _text; }

private:
    std::string _text;
    platform::TraceSink _previous =
        platform::redirectTraces([this](platform::TraceLevel, std::string_view line) { (_text += line) += '\n'; });
};

}  // namespace support
