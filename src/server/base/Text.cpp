#include "server/base/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tessaro::server {

namespace {

bool isContinuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

/// Takes the first character off `text`, which is not empty. None if it is malformed: then it takes the malformed
/// sequence whole, which is its first byte and as many of the continuation bytes after it as that byte announces, so
/// that the character after it is left.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    constexpr char32_t LEAST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        text.remove_prefix(1);
        return lead;
    }
    if (length == 1 || length >= std::size(LEAST_OF_LENGTH)) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    char32_t character = lead & (0x7F >> length);
    std::size_t taken = 1;
    for (; taken < length && taken < text.size() && isContinuation(text[taken]); ++taken) {
        character = character << 6 | (text[taken] & 0x3F);
    }
    text.remove_prefix(taken);
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (taken < length || character < LEAST_OF_LENGTH[length] || character > 0x10FFFF || isSurrogate) {
        return std::nullopt;
    }
    return character;
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Besides the controls, those that reorder the text after them, or break its line, where a terminal shows them.
bool isSteering(char32_t character) {
    return isControl(character) || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069) || character == 0x2028 || character == 0x2029;
}

void appendEscape(std::string& text, std::string_view prefix, char32_t code, int digits) {
    constexpr std::string_view HEXADECIMAL = "0123456789ABCDEF";
    text += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += HEXADECIMAL[(code >> shift) & 0xF];
    }
}

bool isBlank(char32_t character) {
    return std::ranges::find(BLANKS, character) != std::end(BLANKS);
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// How many bytes at the start of `text` surely lie between the space and the end of ASCII. They are looked at eight
/// at once, as nearly every text is all such bytes; the word that holds the first other byte is left to a closer look.
std::size_t plainAsciiBytesAtStart(std::string_view text) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGH_BITS = ONES * 0x80;
    constexpr std::uint64_t SPACES = ONES * 0x20;
    std::size_t count = 0;
    for (std::uint64_t word = 0; count + sizeof word <= text.size(); count += sizeof word) {
        std::memcpy(&word, text.data() + count, sizeof word);
        // A byte below a space borrows its high bit, and one beyond ASCII has it already.
        if (((word - SPACES) | word) & HIGH_BITS) {
            break;
        }
    }
    return count;
}

/// Drops malformed bytes too.
template <class Predicate>
std::string keepCharacters(std::string_view text, Predicate isKept) {
    // Nearly every text that passes through the server is plain ASCII that keeps all its characters.
    if (std::ranges::all_of(text, [&](char byte) { return isAscii(byte) && isKept(static_cast<char32_t>(byte)); })) {
        return std::string(text);
    }
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        if (isAscii(text.front())) {
            if (isKept(static_cast<char32_t>(text.front()))) {
                kept += text.front();
            }
            text.remove_prefix(1);
            continue;
        }
        const std::string_view rest = text;
        if (const auto character = takeCharacter(text); character && isKept(*character)) {
            kept += rest.substr(0, rest.size() - text.size());
        }
    }
    return kept;
}

}  // namespace

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        if (isAscii(text.front())) {
            text.remove_prefix(1);
        } else if (!takeCharacter(text)) {
            return false;
        }
    }
    return true;
}

bool hasControlCharacter(std::string_view text) {
    while (!text.empty()) {
        if (isControl(takeCharacter(text).value_or(0))) {
            return true;
        }
    }
    return false;
}

bool isXmlCharacter(char32_t character) {
    return character == '\t' || character == '\n' || character == '\r' || (character >= 0x20 && character <= 0xD7FF) ||
           (character >= 0xE000 && character <= 0xFFFD) || (character >= 0x10000 && character <= 0x10FFFF);
}

bool isXmlText(std::string_view text) {
    // One tab, line break or accented letter early in a long text would otherwise leave all the rest to the slow path.
    for (text.remove_prefix(plainAsciiBytesAtStart(text)); !text.empty();
         text.remove_prefix(plainAsciiBytesAtStart(text))) {
        if (isAscii(text.front())) {
            if (!isXmlCharacter(static_cast<unsigned char>(text.front()))) {
                return false;
            }
            text.remove_prefix(1);
        } else if (const auto character = takeCharacter(text); !character || !isXmlCharacter(*character)) {
            return false;
        }
    }
    return true;
}

std::string withoutNonXmlCharacters(std::string_view text) {
    return keepCharacters(text, isXmlCharacter);
}

std::string withoutControlCharacters(std::string_view text) {
    return keepCharacters(text, [](char32_t character) {
        return !isControl(character) || character == '\t' || character == '\n' || character == '\r';
    });
}

// An escape that names the code, unlike a mere mark, tells a reader what was sent: a character, as `\u0085`, apart
// from a stray byte, as `\x85`.
std::string withVisibleEscapes(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const auto character = takeCharacter(text);
        const std::string_view bytes = rest.substr(0, rest.size() - text.size());
        if (!character) {
            for (const char byte : bytes) {
                appendEscape(visible, "\\x", static_cast<unsigned char>(byte), 2);
            }
        } else if (isSteering(*character)) {
            appendEscape(visible, "\\u", *character, 4);
        } else {
            visible += bytes;
        }
    }
    return visible;
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t start = std::string_view::npos;
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const auto character = takeCharacter(rest);
        if (!character || !isBlank(*character)) {
            start = std::min(start, at);
            end = text.size() - rest.size();
        }
    }
    return start == std::string_view::npos ? std::string_view() : text.substr(start, end - start);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        takeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

}  // namespace tessaro::server
