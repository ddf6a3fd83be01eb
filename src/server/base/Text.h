#pragma once

#include <charconv>
#include <optional>
#include <string>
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

/// Whether UTF-8 `text` holds a control character, ASCII or not. Line breaks and tabs are among them.
[[nodiscard]] bool hasControlCharacter(std::string_view text);

/// Whether XML can carry the character at all, as itself or as a reference.
[[nodiscard]] bool isXmlCharacter(char32_t character);

/// Whether `text` is UTF-8 and holds only characters that XML can carry as themselves.
[[nodiscard]] bool isXmlText(std::string_view text);

/// UTF-8 `text` without the characters that XML cannot carry.
[[nodiscard]] std::string withoutNonXmlCharacters(std::string_view text);

/// UTF-8 `text` without its control characters, but for tabs and line breaks.
[[nodiscard]] std::string withoutControlCharacters(std::string_view text);

/// `text` as UTF-8 that a terminal shows as it is, and nothing that could steer it: each control character,
/// bidirectional override or isolate, and line or paragraph separator stands as `\u` and its code in four hexadecimal
/// digits, and each byte of a malformed sequence as `\x` and its two.
[[nodiscard]] std::string withVisibleEscapes(std::string_view text);

/// The characters that Unicode counts as white space, but for the control characters.
inline constexpr char32_t BLANKS[] = {0x20,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                                      0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

/// UTF-8 `text` without the `BLANKS` at either end.
[[nodiscard]] std::string_view trimBlanks(std::string_view text);

/// The start of `text`, up to `count` characters, where a malformed sequence counts as one.
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace tessaro::server
