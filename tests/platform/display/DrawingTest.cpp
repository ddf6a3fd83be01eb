#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "support/platform/StageFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

/// A blue square of 12 in a red frame of 4, with green around it on the sheet.
Texture framedSquare() {
    Bitmap sheet(40, 40, 0x00FF00);
    sheet.draw(Quad(20, 20, 0xFF0000), Matrix::translation(10, 10));
    sheet.draw(Quad(12, 12, 0x0000FF), Matrix::translation(14, 14));
    TextureAtlas atlas;
    atlas.addRegion("square", Texture(sheet), {10, 10, 20, 20});
    return atlas.getTexture("square");
}

struct Drawing : testing::Test, support::StageFixture {
    Drawing() : StageFixture({120, 120}) {}

    std::vector<std::uint32_t> row(int y, std::initializer_list<int> columns) {
        const Bitmap picture = screenshot();
        std::vector<std::uint32_t> pixels;
        for (const int x : columns) {
            pixels.push_back(picture.pixel(x, y));
        }
        return pixels;
    }
};

TEST_F(Drawing, ImagesLandOnWholePixels) {
    const auto holder = show<Sprite>();
    holder->setPosition(5.3, 0.4);
    holder->addNew<Image>(framedSquare())->setX(4.6);

    EXPECT_EQ(row(10, {9, 10, 13, 14, 29, 30}), (std::vector{BLACK, RED, RED, BLUE, RED, BLACK}));
}

TEST_F(Drawing, NineSlicesKeepTheirEdgesUntilThoseNoLongerFit) {
    const auto skin = show<NineSliceImage>(NineSliceTextures{framedSquare(), {4.2, 4.2, 11.6, 11.6}});
    skin->setWidth(100.3);
    EXPECT_EQ(row(10, {3, 4, 95, 96, 99, 100}), (std::vector{RED, BLUE, BLUE, RED, RED, BLACK}));

    skin->setWidth(5);
    EXPECT_EQ(row(10, {0, 2, 4, 5}), (std::vector{RED, RED, RED, BLACK}));
}

TEST_F(Drawing, ClipsAndAlphasOfContainersAddUp) {
    const auto outer = show<Sprite>();
    outer->setClipRect(Rectangle{0, 0, 50, 50});
    outer->setAlpha(0.5);
    const auto inner = outer->addNew<Sprite>();
    inner->setX(10);
    inner->setClipRect(Rectangle{10, 0, 100, 100});
    inner->addNew<Quad>(100, 100, 0xFF0000)->setAlpha(0.5);

    const auto pixels = row(10, {19, 20, 49, 50});
    EXPECT_EQ(pixels, (std::vector{BLACK, pixels[1], pixels[1], BLACK}));
    EXPECT_NEAR(pixels[1] >> 16 & 0xFF, 64, 1);
}

TEST_F(Drawing, AfterAnyChangesTheWindowShowsWhatAFreshBitmapShows) {
    const auto window = show<Sprite>();
    window->setClipRect(Rectangle{20, 20, 70, 70});
    const Sprite::Children objects{
        std::make_shared<Image>(framedSquare()),
        std::make_shared<Image>(framedSquare()),
        std::make_shared<Quad>(60, 30, 0x808000),
        std::make_shared<NineSliceImage>(NineSliceTextures{framedSquare(), {4, 4, 12, 12}}),
        std::make_shared<TextField>(80, 30, "Ace", "", 20, 0xFFFFFF),
    };
    const auto anywhere = [this] { return random.real() * 200 - 70; };
    const std::function<void(const std::shared_ptr<DisplayObject>&)> changes[] = {
        [&](const auto& object) { object->setPosition(anywhere(), anywhere()); },
        [&](const auto& object) { object->setPosition(anywhere() / 4 + 30, anywhere() / 4 + 30); },
        [&](const auto& object) { object->setVisible(random.below(4) > 0); },
        [&](const auto& object) { stage.addChildAt(object, random.below(4)); },
        [&](const auto& object) { window->addChildAt(object, random.below(4)); },
        [&](const auto&) { objects[2 + random.below(3)]->setWidth(static_cast<double>(40 + random.below(40))); },
        [&](const auto&) { window->setY(anywhere() / 10); },
    };

    for (int step = 0; step < 300; ++step) {
        changes[random.below(std::size(changes))](objects[random.below(objects.size())]);
        drawFrame();
        Bitmap expected(stage.stageWidth(), stage.stageHeight(), 0x000000);
        expected.draw(stage);
        ASSERT_TRUE(screenshot().encodePng() == expected.encodePng()) << "step " << step;
    }
}

TEST_F(Drawing, AFrameIsDrawnOnlyAfterAChangeOnTheStage) {
    const auto quad = show<Quad>(10, 10);
    quad->tween(100ms, {.x = 50});
    settle();
    EXPECT_TRUE(drawFrame());

    quad->setX(50);
    std::make_shared<Quad>(10, 10)->setX(5);
    tap({55, 5});
    EXPECT_FALSE(drawFrame());
    EXPECT_TRUE(scheduler.isIdle());
}

TEST(Bitmaps, AreValuesAndDrawAnObjectThroughTheGivenMatrixAlone) {
    Image image(framedSquare());
    image.setPosition(500, 500);
    const Bitmap blank(50, 50);
    Bitmap picture = blank;
    picture.draw(image, Matrix::scaling(2, 2).then(Matrix::translation(10, 0)));

    EXPECT_EQ(picture.pixel(9, 20), 0U);
    EXPECT_EQ(picture.pixel(30, 20), BLUE);
    EXPECT_EQ(picture.pixel(49, 20), RED);
    EXPECT_EQ(blank.pixel(30, 20), 0U);
    EXPECT_TRUE(picture.encodePng().starts_with("\x89PNG"));
}

}  // namespace
}  // namespace platform
