#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tessaro::server {

/// None unless all of `text` is a decimal number that fits.
template <class Integer>
[[nodiscard]] std::optional<Integer> parseInteger(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

[[nodiscard]] bool isUtf8(std::string_view text);

[[nodiscard]] bool isControlByte(char byte);

/// Whether UTF-8 `text` holds a control character, ASCII or not. Line breaks and tabs are among them.
[[nodiscard]] bool hasControlCharacter(std::string_view text);

/// The start of UTF-8 `text`, up to `count` characters.
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace tessaro::server
