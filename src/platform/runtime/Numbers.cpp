#include "platform/runtime/Numbers.h"

#include "platform/runtime/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

std::string_view bareNumber(std::string_view text) {
    text = trim(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class Number>
std::optional<Number> readWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class Integer>
std::optional<Integer> readInteger(std::string_view text) {
    if (const auto exact = readWhole<Integer>(bareNumber(text))) {
        return exact;
    }
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<Integer>::min());
    const auto number = readNumber(text);
    return number && std::abs(*number) < LIMIT ? std::optional(static_cast<Integer>(*number)) : std::nullopt;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    const auto number = readWhole<double>(bareNumber(text));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> readInt(std::string_view text) {
    return readInteger<int>(text);
}

std::optional<std::int64_t> readInt64(std::string_view text) {
    return readInteger<std::int64_t>(text);
}

std::optional<int> readLeadingInt(std::string_view text) {
    text = bareNumber(text);
    return readWhole<int>(text.substr(0, text.find_first_not_of("0123456789", 1)));
}

std::optional<double> readLeadingNumber(std::string_view text) {
    text = bareNumber(text);
    double number = 0;
    const bool isRead = std::from_chars(text.begin(), text.end(), number).ec == std::errc{};
    return isRead && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string formatNumber(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Room for the longest fixed form of a double.
    std::array<char, 400> digits{};
    const auto result = std::to_chars(digits.begin(), digits.end(), number == 0 ? 0 : number, std::chars_format::fixed);
    return {digits.begin(), result.ptr};
}

}  // namespace platform
