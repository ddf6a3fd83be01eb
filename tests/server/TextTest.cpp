#include "server/base/Text.h"

#include <gtest/gtest.h>

namespace tessaro::server {
namespace {

/// A copy of `text` in a buffer of its exact size, with no terminating zero, so that the sanitizer sees a read past its
/// end.
struct ExactText {
    explicit ExactText(std::string_view text) : bytes(text.begin(), text.end()) {}
    std::string_view view() const { return {bytes.data(), bytes.size()}; }

    std::vector<char> bytes;
};

TEST(Text, AMalformedSequenceIsDroppedWholeAndNothingAroundIt) {
    const std::string_view sequences[] = {
        "\xC0\x80",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above the last character
        "\xE2\x82",          // cut short
        "\xF0\x9F\x82",      // cut short
        "\x80",              // a continuation without a lead
        "\xFF",              // no lead at all
    };
    const struct {
        std::string_view before, after, trimmedBefore, trimmedAfter;
        std::size_t charactersBefore;
    } places[] = {
        {"", "\xC3\xA9 ", "", "\xC3\xA9", 0},           // at the start, before a character of two bytes
        {" A", "<b\u3000", "A", "<b", 2},               // in the middle
        {"1\xE2\x82\xAC", "", "1\xE2\x82\xAC", "", 2},  // at the end
    };
    for (const auto sequence : sequences) {
        for (const auto& [before, after, trimmedBefore, trimmedAfter, charactersBefore] : places) {
            const ExactText copy(std::string(before).append(sequence).append(after));
            const std::string_view text = copy.view();
            const std::string kept = std::string(before).append(after);
            const std::string trimmed = std::string(trimmedBefore).append(sequence).append(trimmedAfter);
            EXPECT_EQ(withoutNonXmlCharacters(text), kept) << testing::PrintToString(text);
            EXPECT_EQ(withoutControlCharacters(text), kept) << testing::PrintToString(text);
            EXPECT_EQ(trimBlanks(text), trimmed) << testing::PrintToString(text);
            EXPECT_FALSE(isUtf8(text)) << testing::PrintToString(text);
            EXPECT_FALSE(isXmlText(text)) << testing::PrintToString(text);
            // A cut counts the sequence as one character.
            EXPECT_EQ(firstCharacters(text, charactersBefore), before) << testing::PrintToString(text);
            EXPECT_EQ(firstCharacters(text, charactersBefore + 1), std::string(before).append(sequence))
                << testing::PrintToString(text);
            // Mail headers take malformed text for a control character.
            EXPECT_TRUE(hasControlCharacter(text)) << testing::PrintToString(text);
        }
    }
}

TEST(Text, TheCharactersAtTheEdgesOfEachLengthAreKept) {
    const std::string text =
        "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    EXPECT_TRUE(isUtf8(text));
    EXPECT_EQ(withoutNonXmlCharacters(text), text);
    EXPECT_EQ(firstCharacters(text, 3), "\x7F\xC2\x80\xDF\xBF");
    EXPECT_EQ(trimBlanks(" " + text + "\u3000"), text);
}

}  // namespace
}  // namespace tessaro::server
