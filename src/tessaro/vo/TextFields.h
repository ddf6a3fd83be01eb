#pragma once

#include <string_view>
#include <vector>

/// What the records' text forms are read with. The rules library stands on nothing, so it has its own.
namespace tessaro::TextFields {

/// Keeps empty fields.
[[nodiscard]] std::vector<std::string_view> fieldsOf(std::string_view text, char separator);

/// Cut toward zero. 0 for a field that is no number, or out of range.
[[nodiscard]] int integerOf(std::string_view field);

}  // namespace tessaro::TextFields
