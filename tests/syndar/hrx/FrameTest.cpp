/*
 * Checks how frames are written, read back and prepared for the log. Writing has to keep any text
 * inside its own argument, which the tests prove by comparing exact output or by parsing the frame
 * again with argumentsOf(). The log form is compared by writing both the blanked and the expected
 * arguments as frames.
 */
#include "syndar/hrx/Frame.h"

#include "syndar/hrx/LogForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using testing::ElementsAre;

using namespace std::string_literals;

// Stands for an argument that is markup already and is therefore inserted without escaping.
struct Filter final : IFilter {
    [[nodiscard]] std::string toXMLString() const override { return R"(<f t="A"><a/></f>)"; }
};

std::vector<std::string> argumentsOf(std::string_view frame) {
    return readFrameArguments(platform::XmlElement::parse(frame));
}

TEST(FrameWriting, GivesEachKindOfArgumentItsTextForm) {
    const Filter filter;
    // A frame without arguments has no list element at all, whereas a missing value still gets an
    // empty one and so keeps the positions of those after it.
    EXPECT_EQ(writeFrame("u19", {}), "<U><M>u19</M></U>");
    EXPECT_EQ(writeFrame("u1", {std::nullopt, 5, 0.25, true, "a > \"b\"", "a<b", &filter}),
              "<U><M>u1</M><L><A></A><A>5</A><A>0.25</A><A>true</A><A>a > \"b\"</A><A><![CDATA[a<b]]></A>"
              "<A><f t=\"A\"><a/></f></A></L></U>");
}

TEST(FrameWriting, LetsNoTextChangeTheFrame) {
    // Texts that try to end a CDATA section, close the argument or pass for a filter must come
    // back as a single argument, with "end" still second. The lone space checks that blanks
    // survive.
    for (const auto* text :
         {"R&D", "&amp;", "]]>", "a]]>b]]>", "<]]></A><A>x", R"(<f t="A"/></A><A>x)", " ", "é𝄞\t\n"}) {
        EXPECT_THAT(argumentsOf(writeFrame("u1", {text, "end"})), ElementsAre(text, "end"));
    }
}

TEST(FrameWriting, DropsWhatXmlForbids) {
    // Forbidden characters go before the text is quoted: "]]\0>" becomes "]]>" only once the zero
    // is gone, and must then be split over two sections. A broken sequence must not swallow the
    // "-" behind it.
    const struct {
        std::string given, written;
    } cases[] = {
        {"a\0b\x1B"s, "ab"},
        {"\xEF\xBF\xBF|\xED\xA0\x80|\xC0\xBC|\xF4\x90\x80\x80", "|||"},  // U+FFFF, surrogate, overlong, too high
        {"\x80-\xFF-\xE2-\xE2\x82", "---"},
        {"]]\0>"s, "<![CDATA[]]]]><![CDATA[>]]>"},
    };
    for (const auto& [given, written] : cases) {
        EXPECT_EQ(writeFrame("u1", {given}), "<U><M>u1</M><L><A>" + written + "</A></L></U>");
    }
}

TEST(FrameReading, DecodesTextAndKeepsMarkup) {
    // Arguments are gathered from both lists and the B element is passed over. One that contains
    // elements keeps its markup, including its own A tags.
    EXPECT_THAT(argumentsOf("<U><L><A>a&lt;<![CDATA[&b]]></A><A/><B>x</B></L><L><A><g n=\"1\">t</g></A></L></U>"),
                ElementsAre("a<&b", "", "<A><g n=\"1\">t</g></A>"));
}

TEST(FrameLogForm, BlanksEverySecretAndNothingElse) {
    // Each row gives a message ID, its arguments and what the log may show. Secrets are found by
    // position, after the first "|" ("key|p|w" becomes "key|"), or as the value after _PASSWORD.
    // Neighbouring values stay, as in "_PASSWORD|pw|topic|cards", which becomes
    // "_PASSWORD||topic|cards".
    const struct {
        std::string_view id;
        std::vector<Argument> given, shown;
    } cases[] = {
        {"u4", {"room", "pw"}, {"room", ""}},
        {"u11", {"ann", "pw"}, {"ann", ""}},
        {"u12", {"ann", "pw"}, {"ann", ""}},
        {"u13", {"ann", "old", "new"}, {"ann", "", ""}},
        {"u14", {"ann"}, {"ann"}},
        {"u25", {"room", "pw"}, {"room", ""}},
        {"u55", {"1", "room", "pw", "3"}, {"1", "room", "", "3"}},
        {"u58", {"room", "pw"}, {"room", ""}},
        {"u86", {"ann", "pw"}, {"ann", ""}},
        {"u70", {"a|b", "name", "key|p|w", "bare"}, {"a|b", "name", "key|", "bare"}},
        {"u71", {"module", "name", "key|pw"}, {"module", "name", "key|"}},
        {"u7", {"name", "2", "1", "", "x", "y"}, {"name", "2", "1", "", "", ""}},
        {"u66", {"1.0", "session", "1.10.3"}, {"1.0", "", "1.10.3"}},
        {"u24", {"room", "_MAX_CLIENTS|2|_PASSWORD|pw", "a|b|4"}, {"room", "_MAX_CLIENTS|2|_PASSWORD|", "a|b|4"}},
        {"u5", {"room", "_PASSWORD", "pw", "4"}, {"room", "_PASSWORD", "", "4"}},
        {"u54", {"", "room", "_PASSWORD|pw|topic|cards"}, {"", "room", "_PASSWORD||topic|cards"}},
        {"u156", {"1", "9", "0", "2", "c|u|a|1|2|3|<U>login</U>"}, {"1", "9", "0", "2", ""}},
        {"u161", {"c", "u", "a", "1", "2", "3", "<U>login</U>"}, {"c", "u", "a", "1", "2", "3", ""}},
    };
    for (const auto& [id, given, shown] : cases) {
        EXPECT_EQ(writeFrame(id, logFormOf(id, given)), writeFrame(id, shown));
    }
}

}  // namespace
}  // namespace syndar
