#pragma once

#include "platform/events/Event.h"
#include "syndar/utils/EventText.h"

#include <optional>
#include <string>
#include <utility>

namespace syndar {

/// A notice from the `Logger`.
class LogEvent final : public platform::Event {
public:
    /// A line was recorded.
    static constexpr platform::EventType<LogEvent> UPDATE{"UPDATE"};
    /// Carries only the level, spelled as it was passed to `setLevel`.
    static constexpr platform::EventType<LogEvent> LEVEL_CHANGE{"LEVEL_CHANGE"};

    LogEvent(platform::EventType<LogEvent> type, std::optional<std::string> message, std::string level,
             std::optional<std::string> timeStamp)
        : Event(type), _message(std::move(message)), _level(std::move(level)), _timeStamp(std::move(timeStamp)) {}

    [[nodiscard]] const std::optional<std::string>& getMessage() const { return _message; }
    [[nodiscard]] const std::string& getLevel() const { return _level; }
    /// Empty while time stamps are off.
    [[nodiscard]] const std::optional<std::string>& getTimeStamp() const { return _timeStamp; }

    [[nodiscard]] std::string toString() const { return describeEvent("LogEvent", *this); }

private:
    std::optional<std::string> _message;
    std::string _level;
    std::optional<std::string> _timeStamp;
};

}  // namespace syndar
