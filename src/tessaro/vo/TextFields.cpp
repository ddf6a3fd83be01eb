#include "tessaro/vo/TextFields.h"

#include <charconv>
#include <limits>

namespace tessaro::TextFields {

std::vector<std::string_view> fieldsOf(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

int integerOf(std::string_view field) {
    double number = 0;
    const bool isNumber = std::from_chars(field.begin(), field.end(), number).ptr == field.end();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return isNumber && fits ? static_cast<int>(number) : 0;
}

}  // namespace tessaro::TextFields
