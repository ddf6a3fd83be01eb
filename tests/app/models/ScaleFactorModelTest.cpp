/*
 * Checks the scale, the device classes and the space kept for adverts that the model derives from
 * a screen size and a device name.
 */
#include "app/models/ScaleFactorModel.h"

#include "tessaro/constants/TessaroGameConstants.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

class ScreenMetrics : public testing::Test {
protected:
    // init writes the tap distance to a static that outlives the test, so the old value is put
    // back.
    ~ScreenMetrics() override { TessaroGameConstants::MULTITAP_DISTANCE = tapDistance; }

    const double tapDistance = TessaroGameConstants::MULTITAP_DISTANCE;
};

TEST_F(ScreenMetrics, ScalesByTheTighterSide) {
    ScaleFactorModel model("");
    // 480 / 640 is 0.75 and 800 / 960 is about 0.83, so the width decides; below, 3 against 2 lets
    // the height decide.
    model.init(480, 640, 800, 960);
    EXPECT_DOUBLE_EQ(model.scaleFactorY(), 800.0 / 960);
    EXPECT_DOUBLE_EQ(model.scaleFactor(), 0.75);
    EXPECT_DOUBLE_EQ(TessaroGameConstants::MULTITAP_DISTANCE, tapDistance * 0.75);

    model.init(1920, 640, 1920, 960);
    EXPECT_DOUBLE_EQ(model.scaleFactor(), 2);
}

TEST_F(ScreenMetrics, ClassesDevicesAndReservesTheirBanners) {
    // The names are matched with care for case and for the whole number: iPad11,1 is not taken for
    // iPad1, nor iphone5 for iPhone5.
    const struct {
        const char* device;
        bool isSlow, isTall;
        int banner;
    } cases[] = {
        {"OS 5 iPhone2,1", true, false, 50}, {"iPad1,1", true, false, 50},    {"iPad2,5", true, false, 50},
        {"iPad3,1", false, false, 100},      {"iPad11,1", false, false, 100}, {"iPhone5,2", false, true, 100},
        {"iphone5", false, false, 100},      {"", false, false, 100},
    };
    for (const auto& [device, isSlow, isTall, banner] : cases) {
        SCOPED_TRACE(device);
        ScaleFactorModel model(device);
        model.init(640, 640, 1136, 960);
        EXPECT_EQ(model.is3Gs(), isSlow);
        EXPECT_EQ(model.isiPhone5(), isTall);

        model.updateForAdverts(true);
        // The scale is 1 here, so a banner of 50 leaves 910 and 1086.
        EXPECT_EQ(model.stageHeight(), 960 - banner);
        EXPECT_EQ(model.stageFullScreenHeight(), 1136 - banner);
        EXPECT_EQ(model.stageFullScreenHeightIgnoringAdverts(), 1136);

        model.updateForAdverts(false);
        EXPECT_EQ(model.stageFullScreenHeight(), 1136);
    }
}

}  // namespace
}  // namespace tessaro
