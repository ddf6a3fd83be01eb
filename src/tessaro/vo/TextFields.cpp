#include "tessaro/vo/TextFields.h"

#include <charconv>
#include <limits>

namespace tessaro::TextFields {

std::vector<std::string_view> fieldsOf(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    forEachField(text, separator, [&fields](std::string_view field) { fields.push_back(field); });
    return fields;
}

int integerOf(std::string_view field) {
    // Nearly every field is a plain whole number, which reads as an int to exactly what it reads to as a decimal.
    int whole = 0;
    if (const auto [end, error] = std::from_chars(field.begin(), field.end(), whole);
        error == std::errc() && end == field.end()) {
        return whole;
    }
    double number = 0;
    const bool isNumber = std::from_chars(field.begin(), field.end(), number).ptr == field.end();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return isNumber && fits ? static_cast<int>(number) : 0;
}

}  // namespace tessaro::TextFields
