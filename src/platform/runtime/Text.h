#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Counts and cuts are in characters, never in bytes.
namespace platform {

[[nodiscard]] std::size_t characterCount(std::string_view text);

/// The first `count` characters, or all there are.
[[nodiscard]] std::string firstCharacters(std::string_view text, std::size_t count);

/// Keeps empty fields, so the result is never empty. `separator` must not be empty.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);
[[nodiscard]] std::string join(const std::vector<std::string>& fields, std::string_view separator);

[[nodiscard]] bool contains(std::string_view text, std::string_view part);

/// Replaces literally, and never looks into what it has put in. `from` must not be empty.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A view of `text` without the blanks, tabs and line breaks at its ends.
[[nodiscard]] std::string_view trim(std::string_view text);

[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

/// Whether `left` comes before `right` when both are compared by their UTF-16 code units.
[[nodiscard]] bool isBeforeInUtf16(std::string_view left, std::string_view right);

/// Puts a blank in place of every control character and line or paragraph separator, so that the text stays on one
/// line.
[[nodiscard]] std::string blankControlCharacters(std::string_view text);

/// Makes text safe as the content or the quoted attribute value of an XML or HTML element.
[[nodiscard]] std::string escapeMarkup(std::string_view text);

}  // namespace platform
