#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

/// What the records' text forms are read with. The rules library stands on nothing, so it has its own.
namespace tessaro::TextFields {

/// Gives `visit` each field in turn, empty fields included, without gathering them anywhere.
template <class Visit>
void forEachField(std::string_view text, char separator, Visit&& visit) {
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    visit(text);
}

/// Keeps empty fields.
[[nodiscard]] std::vector<std::string_view> fieldsOf(std::string_view text, char separator);

/// The fields of a text that must have exactly `Count` of them, and none when it has another number.
template <std::size_t Count>
[[nodiscard]] std::optional<std::array<std::string_view, Count>> exactFieldsOf(std::string_view text, char separator) {
    std::array<std::string_view, Count> fields;
    std::size_t found = 0;
    forEachField(text, separator, [&fields, &found](std::string_view field) {
        if (found < Count) {
            fields[found] = field;
        }
        ++found;
    });
    return found == Count ? std::optional(fields) : std::nullopt;
}

/// Cut toward zero. 0 for a field that is no number, or out of range.
[[nodiscard]] int integerOf(std::string_view field);

}  // namespace tessaro::TextFields
