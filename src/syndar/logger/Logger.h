#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "syndar/logger/LogEvent.h"
#include "syndar/utils/Concatenate.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

/// Filters the library's diagnostic lines, keeps the latest and announces each with a `LogEvent`.
///
/// A line is given in pieces, as for `concatenate`, so that one which the level drops is never put together:
/// `log.warn("[ROOM_MANAGER] Unknown room [", roomID, "].");`
class Logger final : public platform::EventDispatcher {
public:
    static constexpr std::string_view FATAL = "FATAL";
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view WARN = "WARN";
    static constexpr std::string_view INFO = "INFO";
    static constexpr std::string_view DEBUG = "DEBUG";
    static constexpr std::size_t DEFAULT_HISTORY_LENGTH = 100;

    explicit Logger(const platform::Scheduler& clock, std::size_t historyLength = DEFAULT_HISTORY_LENGTH);

    void fatal(const auto&... pieces) { write(Level::Fatal, pieces...); }
    void error(const auto&... pieces) { write(Level::Error, pieces...); }
    void warn(const auto&... pieces) { write(Level::Warn, pieces...); }
    void info(const auto&... pieces) { write(Level::Info, pieces...); }
    void debug(const auto&... pieces) { write(Level::Debug, pieces...); }

    /// Takes the name of a level in any case. Anything else is refused with a warning.
    void setLevel(std::optional<std::string_view> name);
    [[nodiscard]] std::string_view getLevel() const { return nameOf(_logLevel); }

    /// Drops every later line that contains `term`.
    void addSuppressionTerm(std::string_view term);
    bool removeSuppressionTerm(std::string_view term);

    /// Oldest first.
    [[nodiscard]] std::vector<std::string> getHistory() const { return {_messages.begin(), _messages.end()}; }
    /// A history that is too long keeps its oldest lines.
    void setHistoryLength(std::size_t length);
    [[nodiscard]] std::size_t getHistoryLength() const { return _historyLength; }

    void enableTimeStamp() { _timeStampEnabled = true; }
    void disableTimeStamp() { _timeStampEnabled = false; }

private:
    enum class Level : std::size_t { Fatal, Error, Warn, Info, Debug };

    static constexpr std::array LOG_LEVELS{FATAL, ERROR, WARN, INFO, DEBUG};

    static std::string_view nameOf(Level level) { return LOG_LEVELS[static_cast<std::size_t>(level)]; }

    void write(Level level, const auto&... pieces) {
        if (level <= _logLevel) {
            record(level, concatenate(pieces...));
        }
    }

    void record(Level level, std::string message);

    const platform::Scheduler& _clock;
    std::deque<std::string> _messages;
    std::vector<std::string> _suppressionTerms;
    std::size_t _historyLength;
    Level _logLevel = Level::Info;
    bool _timeStampEnabled = true;
};

}  // namespace syndar
