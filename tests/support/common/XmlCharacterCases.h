#pragma once

#include <optional>
#include <string_view>

namespace support {

using namespace std::string_view_literals;

/// The content of one element, and what a reader of either end makes of it. A character that XML forbids is refused
/// raw as it is by its reference, anywhere in the text, and so are bytes that are not UTF-8. Carriage returns are left
/// out, as only one of the readers puts a line feed in their place.
struct XmlCharacterCase {
    std::string_view content;
    std::optional<std::string_view> read;
};

inline constexpr XmlCharacterCase XML_CHARACTER_CASES[] = {
    // Taken
    {"a\tb\nc", "a\tb\nc"},
    {"a&#9;b&#10;c", "a\tb\nc"},
    {"\x7F\xC2\x80\xEF\xBF\xBD\xEE\x80\x80\xF4\x8F\xBF\xBF", "\x7F\xC2\x80\xEF\xBF\xBD\xEE\x80\x80\xF4\x8F\xBF\xBF"},
    {"&#x7F;&#xFFFD;&#xE000;&#x10FFFF;", "\x7F\xEF\xBF\xBD\xEE\x80\x80\xF4\x8F\xBF\xBF"},
    {"<![CDATA[&#1;]]>", "&#1;"},
    // Refused raw as by a reference
    {"a\0b"sv, std::nullopt},
    {"a&#0;b", std::nullopt},
    {"a\001b", std::nullopt},
    {"a&#1;b", std::nullopt},
    {"\x08", std::nullopt},
    {"&#x8;", std::nullopt},
    {"\x0B", std::nullopt},
    {"&#11;", std::nullopt},
    {"\x0C", std::nullopt},
    {"&#xC;", std::nullopt},
    {"\x0E", std::nullopt},
    {"&#14;", std::nullopt},
    {"\x1F", std::nullopt},
    {"&#x1F;", std::nullopt},
    {"\xEF\xBF\xBE", std::nullopt},
    {"&#xFFFE;", std::nullopt},
    {"\xEF\xBF\xBF", std::nullopt},
    {"&#xFFFF;", std::nullopt},
    // Refused anywhere in the document
    {"<![CDATA[a\001b]]>", std::nullopt},
    {"<!-- \x01 -->", std::nullopt},
    {"<B c='\x01'/>", std::nullopt},
    {"<B c='&#1;'/>", std::nullopt},
    {"<?p \xEF\xBF\xBE?>", std::nullopt},
    // Found after the text that a quick look over plain ASCII stops at
    {"a\tb plain text of some length\001", std::nullopt},
    {"caf\xC3\xA9 plain text of some length\xEF\xBF\xBF", std::nullopt},
    {"a\nb plain text of some length\xC3", std::nullopt},
    // Not UTF-8
    {"\xFF", std::nullopt},
    {"\xC0\x80", std::nullopt},
    {"\xED\xA0\x80", std::nullopt},
    {"\xF4\x90\x80\x80", std::nullopt},
    {"\xE2\x82", std::nullopt},
    {"\x80", std::nullopt},
};

}  // namespace support
