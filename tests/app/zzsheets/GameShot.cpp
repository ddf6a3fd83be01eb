/*
 * Starts the app offline at four screen sizes and saves a picture of the first screen and of a
 * newly created pass-and-play game. It holds no expectations of its own; the result is the images.
 */
#include "app/events/CreateGameEvent.h"
#include "support/app/AppFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(GameShot, Screens) {
    for (const platform::PixelSize size : {platform::PixelSize{640, 960}, platform::PixelSize{480, 800}, platform::PixelSize{1280, 1920}, platform::PixelSize{640, 1136}}) {
        support::AppFixture app(size);
        app.startOffline();
        app.settle();
        // The size keeps the file names apart, as in home_640x960.png.
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        app.saveScreenshot("/tmp/review-ui/home_" + tag + ".png");
        app.send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
        app.settle();
        app.saveScreenshot("/tmp/review-ui/game_" + tag + ".png");
    }
}

}  // namespace
}  // namespace tessaro
