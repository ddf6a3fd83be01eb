/*
 * Decodes both kinds of form body. The URL-encoded kind is split into fields first, and each name
 * and value is then unescaped into a map of copies. The multipart kind is searched for one part by
 * the boundary from the content type, and the result is a view into the caller's body, which must
 * outlive it.
 */
#include "server/net/Forms.h"

#include "tessaro/vo/TextFields.h"

#include <charconv>

namespace tessaro::server {

namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

// Both characters after the "%" must be hex digits: on "%4G" from_chars stops one short, so there
// is no escape.
std::optional<char> escapedByte(std::string_view text) {
    unsigned char value = 0;
    const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, value, 16).ptr == text.data() + 3;
    return isEscape ? std::optional(static_cast<char>(value)) : std::nullopt;
}

std::string unescape(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        // A decoded byte is not looked at again: "%2B" gives a plus sign, a bare "+" a space.
        result += byte.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

std::string_view boundaryOf(std::string_view contentType) {
    constexpr std::string_view KEY = "boundary=";
    constexpr std::size_t MAXIMUM_LENGTH = 70;
    const auto start = contentType.find(KEY);
    if (!contentType.starts_with("multipart/form-data") || start == NOT_FOUND) {
        return {};
    }
    auto boundary = contentType.substr(start + KEY.size());
    boundary.remove_prefix(boundary.starts_with('"') ? 1 : 0);
    boundary = boundary.substr(0, boundary.find_first_of("\";"));
    return boundary.size() <= MAXIMUM_LENGTH ? boundary : std::string_view();
}

}  // namespace

FormFields decodeForm(std::string_view body) {
    FormFields fields;
    for (const auto field : TextFields::fieldsOf(body, '&')) {
        if (const auto equals = field.find('='); equals != NOT_FOUND) {
            // Unescaping after the split keeps "%26" and "%3D" as data. Of a repeated name,
            // emplace keeps the first value.
            fields.emplace(unescape(field.substr(0, equals)), unescape(field.substr(equals + 1)));
        }
    }
    return fields;
}

std::optional<std::string_view> findFormPart(std::string_view contentType, std::string_view body,
                                             std::string_view name) {
    constexpr std::string_view END_OF_HEADERS = "\r\n\r\n";
    const auto boundary = boundaryOf(contentType);
    if (boundary.empty()) {
        return std::nullopt;
    }
    const std::string delimiter = "\r\n--" + std::string(boundary);
    // The leading space keeps filename="x" from passing for name="x".
    const std::string naming = " name=\"" + std::string(name) + '"';
    for (auto end = body.find(delimiter); end != NOT_FOUND; end = body.find(delimiter)) {
        // A part counts only if a delimiter follows it, so one cut short is not found.
        const auto part = body.substr(0, end);
        const auto headersEnd = part.find(END_OF_HEADERS);
        if (headersEnd != NOT_FOUND && part.substr(0, headersEnd).find(naming) != NOT_FOUND) {
            return part.substr(headersEnd + END_OF_HEADERS.size());
        }
        body.remove_prefix(end + delimiter.size());
    }
    return std::nullopt;
}

}  // namespace tessaro::server
