/*
 * Draws two shapes of the splash symbol as images, the background first and the content over it,
 * both resting on the bottom edge.
 */
#include "app/views/SplashScreen.h"

#include "platform/display/Image.h"
#include "platform/display/VectorSymbol.h"

#include <cmath>

namespace tessaro {

SplashScreen::SplashScreen(int screenWidth, int screenHeight) {
    const auto art = platform::VectorSymbol::load("splash");
    const auto addOnBottomEdge = [&](const platform::VectorShape& shape, int height) {
        const auto image = addNew<platform::Image>(platform::Texture(shape.drawStretched({screenWidth, height})));
        image->setName(shape.name());
        image->setY(screenHeight - height);
    };

    addOnBottomEdge(art.getChildByName("background"), screenHeight);
    const auto content = art.getChildByName("content");
    // Keeps the content's proportions: 320 by 480 on a 640 by 800 screen becomes 640 by 960, with
    // its top at -160.
    const double scale = screenWidth / content.bounds().width;
    addOnBottomEdge(content, static_cast<int>(std::lround(content.bounds().height * scale)));
}

}  // namespace tessaro
