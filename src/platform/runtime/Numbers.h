#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Lenient, locale-free, range-checked readers for numbers that come from outside, and their written form.
namespace platform {

/// A finite decimal number, with blanks around it, a sign, a fraction and an exponent allowed. None for anything else.
[[nodiscard]] std::optional<double> readNumber(std::string_view text);

/// As `readNumber`, cut toward zero. None when out of range.
[[nodiscard]] std::optional<int> readInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> readInt64(std::string_view text);

/// The whole number that `text` begins with, whatever follows: "12px" gives 12. None without a digit or out of range.
[[nodiscard]] std::optional<int> readLeadingInt(std::string_view text);

/// The finite decimal number that `text` begins with, whatever follows: "1.5 min" gives 1.5.
[[nodiscard]] std::optional<double> readLeadingNumber(std::string_view text);

/// The shortest decimal form, without an exponent: "3", "0.25", "NaN", "-Infinity".
[[nodiscard]] std::string formatNumber(double number);

}  // namespace platform
