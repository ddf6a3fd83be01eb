#include "platform/display/TextField.h"

#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr double LINE = 24;
constexpr Colour WHITE = 0xFFFFFF;

std::unique_ptr<TextField> field(double width, double height, const std::string& text) {
    return std::make_unique<TextField>(width, height, text, "Any Font", 20, WHITE, true);
}

/// Around the pixels that the field draws in this colour, at least half opaque.
Rectangle inkOf(const TextField& text, Colour colour = WHITE) {
    constexpr int MARGIN = 50;
    Bitmap picture(400, 200);
    picture.draw(text, Matrix::translation(MARGIN, MARGIN));
    Rectangle ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (const auto pixel = picture.pixel(x, y); pixel >> 24 >= 0x80 && (pixel & 0xFFFFFF) == colour) {
                ink = ink.united({static_cast<double>(x - MARGIN), static_cast<double>(y - MARGIN), 1, 1});
            }
        }
    }
    return ink;
}

TEST(TextFields, MeasureEveryLineWhateverTheBoxShows) {
    const struct {
        std::string text;
        int lines;
    } cases[] = {
        {"", 0},         {"Pair", 1},  {"Straight flush wins", 3}, {"a\r\nb", 2}, {"Name\n\n\n\n", 5},
        {"MMMMMMMM", 2}, {"Жан ♠", 1},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(field(95, 5, text)->textBounds().height, lines * LINE) << text;
    }
}

TEST(TextFields, DrawWhereTheirBoundsSay) {
    const auto text = field(200, 100, "HH");
    EXPECT_NEAR(inkOf(*text).centre().x, 100, 1);
    EXPECT_NEAR(inkOf(*text).centre().y, 50, 1);

    text->setHAlign(HAlign::Left);
    text->setVAlign(VAlign::Top);
    EXPECT_EQ(text->textBounds().topLeft(), (Point{2, 2}));
    EXPECT_TRUE(text->textBounds().contains(inkOf(*text)));

    text->setHAlign(HAlign::Right);
    text->setVAlign(VAlign::Bottom);
    EXPECT_NEAR(text->textBounds().right(), 198, 1);
    EXPECT_EQ(text->textBounds().bottom(), 98);
    EXPECT_TRUE(text->textBounds().contains(inkOf(*text)));
}

TEST(TextFields, KeepALongNameWithinALowBox) {
    const auto name = field(120, 22, "Al Bartholomew Longname the Third");
    EXPECT_TRUE(name->localBounds().contains(inkOf(*name)));
    EXPECT_GT(inkOf(*name).width, 90) << "the line is filled, not cut after its first word";
}

TEST(TextFields, ShrinkToFitWithoutBreakingAWord) {
    const auto score = field(40, 60, "12345");
    score->setAutoScale(true);
    EXPECT_LE(score->textBounds().width, 36);
    EXPECT_LT(score->textBounds().height, LINE);

    score->setText("1");
    EXPECT_EQ(score->textBounds().height, LINE);
}

TEST(TextFields, ReadMarkupOnlyAsHtmlAndOnlyWithoutPlainText) {
    const std::string markup = "See <font color='#FF0000'>here</font>\n\nor  &lt;there&gt;<br>now";
    const auto text = field(300, 120, "");
    text->setHtmlText(markup);
    EXPECT_EQ(text->displayedText(), "See here\n\nor  <there>\nnow");
    ASSERT_FALSE(inkOf(*text, 0xFF0000).isEmpty());
    EXPECT_TRUE(text->boundsOfText("here").inflated(1).contains(inkOf(*text, 0xFF0000)));
    EXPECT_LT(text->boundsOfText("here").width, 50);
    EXPECT_TRUE(text->boundsOfText("nowhere").isEmpty());

    text->setText(markup);
    EXPECT_EQ(text->displayedText(), markup);
    EXPECT_TRUE(inkOf(*text, 0xFF0000).isEmpty());
}

TEST(TextFields, CastAShadowWithoutMoving) {
    const auto text = field(100, 40, "H");
    const Rectangle ink = inkOf(*text);
    text->setShadow(TextShadow{.distance = 30, .angleDegrees = 90, .blur = 0});

    EXPECT_EQ(inkOf(*text), ink);
    EXPECT_EQ(inkOf(*text, 0x000000), ink.translated({0, 30}));
}

TEST(TextFields, MaskEachCharacter) {
    const auto password = field(200, 30, "aé😀");
    password->setMasked(true);
    EXPECT_EQ(password->displayedText(), "•••");
    EXPECT_EQ(inkOf(*password), inkOf(*field(200, 30, "•••")));
}

TEST(TextFields, DrawEmojiFromTheColourFontAheadOfOtherFontsThatHaveThem) {
    // A colour glyph keeps its own colours whatever the text's colour; an outline takes the text's. The system's own
    // fallback reaches the colour font too, but only after fonts that hold some emoji as outlines: DejaVu Serif has
    // these arrows, which the fonts named before the colour font lack.
    for (const std::string sign : {"⤴", "⤵", "👍"}) {
        const auto text = field(100, 40, sign);
        Bitmap inWhite(100, 40);
        inWhite.draw(*text, {});
        text->setColour(0x000000);
        Bitmap inBlack(100, 40);
        inBlack.draw(*text, {});

        int drawn = 0;
        int alike = 0;
        for (int y = 0; y < inWhite.height(); ++y) {
            for (int x = 0; x < inWhite.width(); ++x) {
                if (inWhite.pixel(x, y) >> 24 == 0xFF) {
                    ++drawn;
                    alike += inWhite.pixel(x, y) == inBlack.pixel(x, y) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(drawn, 50) << sign;
        EXPECT_EQ(alike, drawn) << sign << " follows the text's colour";
    }
}

}  // namespace
}  // namespace platform
