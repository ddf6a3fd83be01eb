/*
 * Keeps a bounded history of diagnostic lines and announces each one as an event. Lines that pass
 * the level check reach `record()`, which tests them against the suppression terms, stamps them,
 * stores them and dispatches `UPDATE`. `setLevel()` and the suppression methods log through the
 * same path, so their own notices are filtered too.
 */
#include "syndar/logger/Logger.h"

#include "platform/runtime/LocalTime.h"
#include "platform/runtime/Text.h"
#include "syndar/utils/ArrayUtil.h"
#include "syndar/utils/NumericFormatter.h"

#include <algorithm>

namespace syndar {

namespace {

/// "3/7/26 09:05:03.042 UTC+1"
std::string timeStampOf(platform::WallTime time) {
    const auto offset = platform::zoneOffsetAt(time);
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time + offset));
    const int year = static_cast<int>(date.year());
    // The offset counts minutes; dividing as a double keeps half hours, so 330 gives 5.5.
    return concatenate(static_cast<unsigned>(date.month()), '/', static_cast<unsigned>(date.day()), '/', year / 10 % 10,
                       year % 10, ' ', NumericFormatter::dateToLocalHrMinSecMs(time), " UTC",
                       offset.count() > 0 ? '+' : '-', static_cast<double>(std::chrono::abs(offset).count()) / 60);
}

}  // namespace

Logger::Logger(const platform::Scheduler& clock, std::size_t historyLength)
    : _clock(clock), _historyLength(historyLength) {}

void Logger::setLevel(std::optional<std::string_view> name) {
    const std::string_view level = name.value_or("");
    const auto* const found = std::ranges::find(LOG_LEVELS, platform::toUpper(level));
    if (found == LOG_LEVELS.end()) {
        warn("Invalid log level specified: ", name);
        return;
    }
    // The table and the enum share one order: "warn" is found at index 2, which is `Level::Warn`.
    _logLevel = static_cast<Level>(found - LOG_LEVELS.begin());
    dispatchEvent(LogEvent(LogEvent::LEVEL_CHANGE, std::nullopt, std::string(level), std::nullopt));
}

void Logger::addSuppressionTerm(std::string_view term) {
    // Logged first, because this line contains the term and would be suppressed once the term is
    // stored.
    debug("Added suppression term. Log messages containing '", term, "' will now be ignored.");
    _suppressionTerms.emplace_back(term);
}

bool Logger::removeSuppressionTerm(std::string_view term) {
    if (!ArrayUtil::remove(_suppressionTerms, term)) {
        return false;
    }
    debug("Removed suppression term. Log messages containing '", term, "' will now be shown.");
    return true;
}

void Logger::setHistoryLength(std::size_t length) {
    _historyLength = length;
    // `resize()` cuts from the back; the minimum keeps it from padding a short history with empty
    // lines.
    _messages.resize(std::min(length, _messages.size()));
}

void Logger::record(Level level, std::string message) {
    if (std::ranges::any_of(_suppressionTerms, [&](const auto& term) { return platform::contains(message, term); })) {
        return;
    }
    std::string timeStamp = _timeStampEnabled ? timeStampOf(_clock.wallTime()) : "";
    _messages.push_back(concatenate(timeStamp, timeStamp.empty() ? "" : " ", nameOf(level), ": ", message));
    // One removal is enough, as each call adds one line. With a length of 0 the new line goes at
    // once.
    if (_messages.size() > _historyLength) {
        _messages.pop_front();
    }
    dispatchEvent(LogEvent(LogEvent::UPDATE, std::move(message), std::string(nameOf(level)), std::move(timeStamp)));
}

}  // namespace syndar
