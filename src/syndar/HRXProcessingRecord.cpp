/*
 * Turns the text of one processed message into a record. The text is cut into parts, three
 * instants are read as numbers and two durations are derived from them, and the altered CDATA
 * markers in the source are restored.
 */
#include "syndar/HRXProcessingRecord.h"

#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"

#include <algorithm>
#include <array>

namespace syndar {

namespace {

char toAsciiUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

/// The server alters the CDATA markers of a message that it quotes, so that they survive inside its own frame.
std::string withRealMarkers(std::string_view source) {
    constexpr std::string_view ALTERED_START = "<!([CDATA[";
    std::string restored;
    // Case is ignored in the source only, so the pattern must stay in upper case:
    // "<!([cdata[a]])>" becomes "<![CDATA[a]]>".
    while (const auto marker = std::ranges::search(source, ALTERED_START, {}, toAsciiUpper)) {
        restored.append(source.begin(), marker.begin()).append("<![CDATA[");
        source = {marker.end(), source.end()};
    }
    return platform::replaceAll(restored.append(source), "]])>", "]]>");
}

}  // namespace

HRXProcessingRecord HRXProcessingRecord::deserialize(std::string_view text) {
    std::array<std::string, PART_COUNT> parts;
    for (auto& part : std::span(parts).first<PART_COUNT - 1>()) {
        part = text.substr(0, text.find(Tokens::RS));
        // When no separator is left, the part takes all the text. The cap then keeps the removal
        // within bounds, and the parts after it come out empty.
        text.remove_prefix(std::min(part.size() + Tokens::RS.size(), text.size()));
    }
    parts.back() = text;
    return deserializeParts(parts);
}

HRXProcessingRecord HRXProcessingRecord::deserializeParts(std::span<const std::string, PART_COUNT> parts) {
    const double queuedAt = readReal(parts[3]);
    const double startedAt = readReal(parts[4]);
    const double finishedAt = readReal(parts[5]);
    // Instants 1000, 1040 and 1100 give durations of 40 and 60. An instant that is not a number
    // makes the durations built on it the same.
    return {.fromClientID = parts[0],
            .fromUserID = parts[1],
            .fromClientAddress = parts[2],
            .queuedAt = queuedAt,
            .processingStartedAt = startedAt,
            .processingFinishedAt = finishedAt,
            .queueDuration = startedAt - queuedAt,
            .processingDuration = finishedAt - startedAt,
            .HRXSource = withRealMarkers(parts[6])};
}

}  // namespace syndar
