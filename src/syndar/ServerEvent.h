/*
 * Carries one server notice from the `Server` to its listeners, with an optional processing record
 * and a status text beside the event type. Which of the two is filled depends on the type, and the
 * event holds its own copy of both.
 */
#pragma once

#include "platform/events/Event.h"
#include "syndar/HRXProcessingRecord.h"
#include "syndar/utils/EventText.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace syndar {

/// A notice from the `Server`. The results carry a `Status`.
class ServerEvent final : public platform::Event {
public:
    using Type = platform::EventType<ServerEvent>;

    static constexpr Type TIME_SYNC{"TIME_SYNC"};
    /// Carries the record.
    static constexpr Type HRX_PROCESSED{"HRX_PROCESSED"};
    static constexpr Type WATCH_FOR_PROCESSED_HRXS_RESULT{"WATCH_FOR_PROCESSED_HRXS_RESULT"};
    static constexpr Type STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT{"STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT"};
    static constexpr Type RESET_HRX_STATS_RESULT{"RESET_HRX_STATS_RESULT"};

    // The record precedes the status, so a result event passes `std::nullopt` for it. With neither
    // given, as for TIME_SYNC, the status is empty.
    explicit ServerEvent(Type type, std::optional<HRXProcessingRecord> record = std::nullopt,
                         std::string_view status = {})
        : Event(type), _record(std::move(record)), _status(status) {}

    // None for events that were built without a record, so test it before use.
    [[nodiscard]] const std::optional<HRXProcessingRecord>& getHRXProcessingRecord() const { return _record; }
    [[nodiscard]] const std::string& getStatus() const { return _status; }

    [[nodiscard]] std::string toString() const { return describeEvent("ServerEvent", *this); }

private:
    std::optional<HRXProcessingRecord> _record;
    std::string _status;
};

}  // namespace syndar
