/*
 * Builds atlases from small SVG drawings and checks where each child lands, how the sheet is
 * cropped and which pixels it holds. build() expects the completion event before it returns, after
 * which description() gives the placements and atlas() the textures by name. Since it expects a
 * total of exactly one completion, a test can call it once.
 */
#include "app/textureAtlas/DynamicAtlas.h"

#include "support/platform/CapturedTraces.h"
#include "support/platform/ManualScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using platform::Rectangle;
using platform::Texture;

// x and y count from the corner of the texture's region, which is added to reach the pixel in the
// shared sheet. Colours read as alpha, red, green, blue.
std::uint32_t pixelOf(const Texture& texture, int x, int y) {
    return texture.sheet()->pixel(static_cast<int>(texture.region().x) + x, static_cast<int>(texture.region().y) + y);
}

class DynamicAtlasTest : public testing::Test {
protected:
    void build(const std::string& children, double scale = 1) {
        builder.fromSymbolContainer(platform::VectorSymbol("<svg>" + children + "</svg>"), scale);
        ASSERT_EQ(completions, 1);
    }

    [[nodiscard]] Texture texture(std::string_view name) const { return builder.atlas().getTexture(name); }

    support::ManualScheduler scheduler;
    DynamicAtlas builder{scheduler};
    int completions = 0;
    platform::Subscription counting = builder.subscribe(DynamicAtlas::COMPLETE, [this] { ++completions; });
};

TEST_F(DynamicAtlasTest, GivesEachChildItsWholePixelsInASheetCroppedToThem) {
    build("<rect id='odd-lit' x='10.4' y='20.6' width='30.2' height='40.1' fill='red'/><g id='empty'/>");

    const SubTexture& odd = builder.description().front();
    // From 10.4 to 40.6 the shape touches pixels 10 to 40, which is 31 columns; from 20.6 to 60.7
    // it touches 20 to 60, which is 41 rows. The frame holds the negated origin. The id splits at
    // the dash into the name "odd" and the label "lit".
    EXPECT_EQ(odd.region, (Rectangle{0, 0, 31, 41}));
    EXPECT_EQ(std::pair(odd.frameX, odd.frameY), std::pair(-10, -20));
    EXPECT_EQ(odd.frameLabel, "lit");
    EXPECT_EQ(pixelOf(texture("odd"), 15, 20), 0xFFFF0000U);
    // An empty child still gets one pixel. It sits at 42, below 41 rows and one of padding, so the
    // sheet is 43 high.
    EXPECT_EQ(texture("empty").region(), (Rectangle{0, 42, 1, 1}));
    EXPECT_EQ(texture("odd").sheet()->rectangle(), (Rectangle{0, 0, 31, 43}));
}

TEST_F(DynamicAtlasTest, ScalesFiltersWithTheirChildAndMakesRoomForThem) {
    build("<defs><filter id='f'><feDropShadow dx='3' dy='0' stdDeviation='2'/></filter></defs>"
          "<rect id='a' width='10' height='10' fill='red' filter='url(#f)'/>",
          2);

    // A blur of 8 to every side, moved 6 to the right.
    const SubTexture& a = builder.description().front();
    // At scale 2 the square is 20 wide. Its shadow reaches from -8 + 6 = -2 to 20 + 8 + 6 = 34
    // across, and from -8 to 28 down, so both sides measure 36 and the square starts at 2, 8.
    // Column 35 is coloured by the shadow alone.
    EXPECT_EQ(a.region, (Rectangle{0, 0, 36, 36}));
    EXPECT_EQ(std::pair(a.frameX, a.frameY), std::pair(2, 8));
    EXPECT_EQ(pixelOf(texture("a"), 2, 8), 0xFFFF0000U);
    EXPECT_NE(pixelOf(texture("a"), 35, 18), 0U);
}

TEST_F(DynamicAtlasTest, PacksWhatDoesNotFitIntoAFurtherSheetAndLeavesOutWhatFitsNone) {
    const support::CapturedTraces traces;
    // A width of 2048 already fits no sheet, so two squares of 1100 cannot stand side by side. The
    // oversized child is traced and yields an empty texture without stopping the others.
    build("<rect id='huge' width='2048' height='5' fill='black'/>"
          "<rect id='red' width='1100' height='1100' fill='red'/>"
          "<rect id='blue' width='1100' height='1100' fill='blue'/>");

    EXPECT_NE(texture("red").sheet(), texture("blue").sheet());
    EXPECT_EQ(pixelOf(texture("red"), 0, 0), 0xFFFF0000U);
    EXPECT_EQ(pixelOf(texture("blue"), 0, 0), 0xFF0000FFU);
    EXPECT_FALSE(texture("huge"));
    EXPECT_THAT(traces.text(), testing::HasSubstr("huge"));
}

}  // namespace
}  // namespace tessaro
