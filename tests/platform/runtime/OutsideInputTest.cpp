/*
 * Feeds the readers of numbers, text and XML with awkward input and pins what they accept and what
 * they refuse. Several tests walk a table of inputs with the reading expected of each, and print
 * the input when a row fails. A refused XML document gives a result that tests false, and
 * describeFault() then takes the same text to say why.
 */
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/XmlElement.h"
#include "support/common/XmlCharacterCases.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Numbers, ReadsLenientlyAndWithinRange) {
    constexpr std::optional<int> NONE;
    const struct {
        std::string_view text;
        // The first wants the entire text to be a number, the second takes the digits it starts
        // with: "1e3" gives 1000 and 1, "12px" gives nothing and 12. A fraction is cut towards
        // zero, so "-7.9" gives -7. One past the largest int gives nothing and is not clamped.
        std::optional<int> whole, leading;
    } cases[] = {
        {" +42\n", 42, 42},  {"-7.9", -7, -7},  {"1e3", 1000, 1},           {"12px", NONE, 12},
        {"", NONE, NONE},    {"-", NONE, NONE}, {"+-1", NONE, NONE},        {"nan", NONE, NONE},
        {"inf", NONE, NONE}, {"1,5", NONE, 1},  {"2147483648", NONE, NONE},
    };
    for (const auto& [text, whole, leading] : cases) {
        EXPECT_EQ(readInt(text), whole) << text;
        EXPECT_EQ(readLeadingInt(text), leading) << text;
    }
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would show.
    EXPECT_EQ(readInt64("9007199254740993"), 9007199254740993);
}

TEST(Numbers, WritesTheShortestForm) {
    EXPECT_EQ(formatNumber(1.7e12), "1700000000000");
    EXPECT_EQ(formatNumber(0.1), "0.1");
    EXPECT_EQ(formatNumber(-0.0), "0");
}

TEST(Text, CountsCharactersAndKeepsEmptyFields) {
    // The three characters take 2, 3 and 4 bytes in UTF-8, so counting bytes would give 9.
    EXPECT_EQ(characterCount("é漢🂡"), 3U);
    EXPECT_EQ(firstCharacters("é漢🂡", 2), "é漢");
    EXPECT_EQ(firstCharacters("é", 5), "é");
    EXPECT_THAT(split("|a||", "|"), testing::ElementsAre("", "a", "", ""));
    // The replacement contains what is searched for, so the search has to go on behind it or it
    // would never end.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(escapeMarkup("<'&\">"), "&lt;&#39;&amp;&quot;&gt;");
}

TEST(XmlElement, ReadsTextAsItWasSent) {
    // The characters "]]>" cannot stand inside one CDATA section, so they are split over two:
    // "<]]" from the first and ">" from the second.
    const auto root =
        XmlElement::parse("<?xml version='1.0'?>\n<l n='1'> <a> </a><a>&amp;<![CDATA[<]]]]><![CDATA[>]]></a></l>\n");
    ASSERT_EQ(root.children("a").size(), 2U);
    EXPECT_EQ(root.child("a").text(), " ");
    EXPECT_EQ(root.children()[1].text(), "&<]]>");
    EXPECT_EQ(root.attribute("n"), "1");
    // A missing child can itself be asked for children and attributes, so a chain needs no check
    // at each link.
    EXPECT_EQ(root.child("missing").child("too").attribute("n"), std::nullopt);
}

TEST(XmlElement, RefusesWhatIsNotOnePlainDocument) {
    std::string deep;
    // Counting up to and including the limit nests one level more than is allowed.
    for (int level = 0; level <= XmlElement::MAXIMUM_DEPTH; ++level) {
        deep = "<a>" + deep + "</a>";
    }
    for (const char* text :
         {"", "text", "<a>", "<a/><b/>", "<a/>text", "<!DOCTYPE a [<!ENTITY e 'x'>]><a/>", deep.c_str()}) {
        EXPECT_FALSE(XmlElement::parse(text)) << text;
    }
}

TEST(XmlElement, ACharacterThatXmlForbidsMakesAReferenceMalformed) {
    // Character references do not count as such in CDATA, comments and processing instructions,
    // and one without its semicolon stays plain text.
    const struct {
        const char* text;
        const char* read;
    } allowed[] = {
        {"<a>a&#9;b&#x41;&#38;&#10;</a>", "a\tbA&\n"},
        {"<a><![CDATA[&#0;]]><!-- &#1; --><?p &#2;?>&#0</a>", "&#0;&#0"},
        {"<a>&#x10FFFF;&#xE000;&#xFFFD;</a>", "\U0010FFFF\uE000\uFFFD"},
    };
    for (const auto& [text, read] : allowed) {
        EXPECT_EQ(XmlElement::parse(text).text(), read) << text;
    }
    // 4294967361 is 2^32 + 65 and would wrap round to the letter A in 32 bits. In the last three,
    // an opening mark inside an attribute value must not hide the forbidden reference that follows
    // it.
    for (const char* text : {"<a>ab&#0;cd</a>", "<a>ab&#01;cd</a>", "<a n='&#x1F;'/>", "<a>&#xFFFE;</a>",
                             "<a>&#4294967361;</a>", "<a>&#xD800;</a>", "<a>&#x110000;</a>", "<a n='<?'>ab&#0;cd</a>",
                             "<a n='<![CDATA['>&#0;</a>", "<a><b n='<!--'/>&#1;</a>"}) {
        EXPECT_FALSE(XmlElement::parse(text)) << text;
        EXPECT_THAT(XmlElement::describeFault(text), testing::HasSubstr("does not allow")) << text;
    }
}

TEST(XmlElement, ACharacterThatXmlForbidsMakesTheTextMalformedRawAsByItsReference) {
    const auto frameHolding = [](std::string_view content) {
        return "<U><M>u1</M><L><A>" + std::string(content) + "</A></L></U>";
    };
    for (const auto& [content, read] : support::XML_CHARACTER_CASES) {
        const std::string frame = frameHolding(content);
        // A case without an expected reading is one that must be refused.
        if (read) {
            EXPECT_EQ(XmlElement::parse(frame).child("L").child("A").text(), *read) << testing::PrintToString(frame);
        } else {
            EXPECT_FALSE(XmlElement::parse(frame)) << testing::PrintToString(frame);
            EXPECT_THAT(XmlElement::describeFault(frame), testing::HasSubstr("does not allow"))
                << testing::PrintToString(frame);
        }
    }
    // Only acceptance is checked here, not what the carriage return is read as.
    EXPECT_TRUE(XmlElement::parse(frameHolding("a\rb")));
}

}  // namespace
}  // namespace platform
