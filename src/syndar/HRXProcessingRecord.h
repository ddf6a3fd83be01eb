#pragma once

#include "syndar/utils/Reals.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace syndar {

/// One message that the server has processed. Instants and durations are in milliseconds.
struct HRXProcessingRecord {
    static constexpr std::size_t PART_COUNT = 7;

    /// Reads the seven parts joined by "|". The last may itself contain "|"; missing ones are empty.
    [[nodiscard]] static HRXProcessingRecord deserialize(std::string_view text);
    /// Client id, user id, address, the three instants and the source.
    [[nodiscard]] static HRXProcessingRecord deserializeParts(std::span<const std::string, PART_COUNT> parts);

    std::string fromClientID;
    /// Empty when the sender was not logged in.
    std::string fromUserID;
    std::string fromClientAddress;
    double queuedAt = NOT_A_NUMBER;
    double processingStartedAt = NOT_A_NUMBER;
    double processingFinishedAt = NOT_A_NUMBER;
    double queueDuration = NOT_A_NUMBER;
    double processingDuration = NOT_A_NUMBER;
    /// The message's own text.
    std::string HRXSource;
};

}  // namespace syndar
