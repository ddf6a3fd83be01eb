#include "platform/display/VectorSymbol.h"

#include "platform/display/Compositing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;

/// A red square of 20 at the origin, seen through `primitives`, with a margin of 20 around it.
Bitmap filteredSquare(const std::string& primitives) {
    const VectorSymbol symbol("<svg><defs><filter id='f'>" + primitives + "</filter></defs>" +
                              "<g id='a' filter='url(#f)'><rect width='20' height='20' fill='red'/></g></svg>");
    return symbol.getChildByName("a").draw({-20, -20, 60, 60});
}

std::uint32_t alphaAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixel(x, y) >> 24U;
}

TEST(VectorSymbol, ItsChildrenAreTheNamedElementsUnderTheRoot) {
    const VectorSymbol symbol(R"svg(<svg>
        <defs><rect id="shared" width="4" height="6"/></defs>
        <g id="plain" transform="translate(10, 20) scale(2)"><rect id="inner" x="1" width="4" height="6"/></g>
        <rect width="1" height="1"/>
        <g id="lamp-on"><rect width="3" height="3"/></g>
        <g id="lamp-off"><rect width="5" height="5"/></g>
    </svg>)svg");

    ASSERT_EQ(symbol.children().size(), 2U);
    EXPECT_EQ(symbol.getChildByName("lamp").frameLabel(), "on");
    auto plain = symbol.getChildByName("plain");
    EXPECT_EQ(plain.frameLabel(), "");
    EXPECT_EQ(plain.bounds(), (Rectangle{12, 20, 8, 12}));
    plain.setScale(3, 1);
    EXPECT_EQ(plain.bounds(), (Rectangle{13, 20, 12, 6}));

    EXPECT_THROW((void)symbol.getChildByName("inner"), std::invalid_argument);
    EXPECT_THROW(VectorSymbol("<svg>"), std::invalid_argument);
    EXPECT_THROW((void)VectorSymbol::load("missing"), std::invalid_argument);
}

TEST(VectorSymbol, DrawsAChildAloneAtAnySize) {
    const VectorSymbol symbol(R"svg(<svg>
        <g id="a" transform="translate(5 5)"><rect width="4" height="2" fill="none"/><rect width="2" height="2" fill="red"/></g>
        <g id="cover"><rect width="50" height="50" fill="blue"/></g>
    </svg>)svg");
    const Bitmap bitmap = symbol.getChildByName("a").drawStretched({100, 10});

    EXPECT_EQ(bitmap.pixel(0, 0), RED);
    EXPECT_EQ(bitmap.pixel(49, 9), RED);
    EXPECT_EQ(bitmap.pixel(50, 9), 0U);
}

TEST(VectorSymbol, BlursAlongEachAxisByItsOwnAmount) {
    const Bitmap bitmap = filteredSquare("<feGaussianBlur stdDeviation='2 0'/>");

    EXPECT_EQ(bitmap.pixel(30, 20), RED);
    EXPECT_EQ(alphaAt(bitmap, 30, 19), 0U);
    EXPECT_NEAR(alphaAt(bitmap, 19, 30) + alphaAt(bitmap, 20, 30), 255, 2);
    EXPECT_EQ(alphaAt(bitmap, 16, 30), alphaAt(bitmap, 43, 30));
    EXPECT_GT(alphaAt(bitmap, 16, 30), 0U);
    EXPECT_EQ(alphaAt(bitmap, 15, 30), 0U);
}

TEST(VectorSymbol, ShadowsAndGlowsLieBehindThePicture) {
    const Bitmap shadowed = filteredSquare("<feDropShadow dx='6' dy='-8' flood-color='blue' flood-opacity='.2'/>");
    EXPECT_EQ(shadowed.pixel(30, 30), RED);
    EXPECT_EQ(shadowed.pixel(45, 12), 0x330000FFU);
    EXPECT_EQ(shadowed.pixel(46, 12), 0U);
    EXPECT_EQ(shadowed.pixel(45, 32), 0U);

    const Bitmap glowing = filteredSquare("<feDropShadow stdDeviation='2' flood-color='#00FF00'/>");
    EXPECT_EQ(glowing.pixel(20, 20), RED);
    EXPECT_EQ(glowing.pixel(18, 30) & 0xFFFFFFU, 0x00FF00U);
    EXPECT_EQ(glowing.pixel(18, 30), glowing.pixel(30, 41));
}

TEST(VectorSymbol, TransformsColoursWhereThereIsAPicture) {
    const Bitmap bitmap =
        filteredSquare("<feComponentTransfer><feFuncR slope='.2'/><feFuncB intercept='2'/><feFuncA intercept='.5'/>"
                       "</feComponentTransfer>");

    EXPECT_EQ(bitmap.pixel(30, 30), 0xFF3300FFU);
    EXPECT_EQ(bitmap.pixel(5, 5), 0U);
}

TEST(Compositing, TilesAMultipliedLayerAndOverlaysAnother) {
    Bitmap tile(2, 1, 0xFFFFFF);
    copyPixels(tile, Bitmap(1, 1, 0x000000), {1, 0});
    Bitmap canvas(4, 2, 0x404040);

    blendTiled(canvas, tile, BlendMode::Multiply);
    blend(canvas, Bitmap(4, 1, 0xFFFFFF), BlendMode::Overlay);

    EXPECT_EQ(canvas.pixel(2, 0), 0xFF808080U);
    EXPECT_EQ(canvas.pixel(2, 1), 0xFF404040U);
    EXPECT_EQ(canvas.pixel(3, 1), 0xFF000000U);
}

}  // namespace
}  // namespace platform
