/*
 * Stores a newly chosen colour, then paints a full-screen picture in the current colour and puts
 * it at the bottom of the root sprite in place of the one before.
 */
#include "app/commands/UpdateBackgroundCommand.h"

#include "platform/display/Compositing.h"
#include "platform/display/Image.h"
#include "platform/display/VectorSymbol.h"

#include <cmath>

namespace tessaro {

namespace {

platform::Bitmap paint(int width, int height, platform::Colour colour) {
    const auto art = platform::VectorSymbol::load("background");
    const auto paper = art.getChildByName("BackgroundPaperMultiply");
    const auto lighting = art.getChildByName("BackgroundLightingOverlay");
    // The lighting sets the scale for both layers, so that it spans the full width: at 320 units
    // wide on a 640 pixel stage, the scale is 2, and a paper tile of 100 units becomes 200 pixels.
    const double scale = width / lighting.bounds().width;
    const auto drawScaled = [scale](const platform::VectorShape& layer) {
        const auto pixels = [scale](double length) { return static_cast<int>(std::lround(length * scale)); };
        return layer.drawStretched({pixels(layer.bounds().width), pixels(layer.bounds().height)});
    };

    platform::Bitmap picture(width, height, colour);
    // The paper is repeated over the picture, while the lighting is laid on once, over colour and
    // grain together.
    blendTiled(picture, drawScaled(paper), platform::BlendMode::Multiply);
    blend(picture, drawScaled(lighting), platform::BlendMode::Overlay);
    return picture;
}

}  // namespace

void UpdateBackgroundCommand::execute(const BackgroundColourEvent& event) {
    if (event.type() == BackgroundColourEvent::CHANGE_COLOUR) {
        _appSettings.setCurrentColour(event.colour);
    }
    if (_appSettings.currentColourIsNull()) {
        _appSettings.setCurrentColour(DEFAULT_COLOUR);
    }
    // The name is how the next run finds this picture, so it must be set on each new image.
    if (const auto previous = _root.getChildByName(IMAGE_NAME)) {
        previous->dispose();
    }

    const auto picture =
        paint(_metrics.stageFullScreenWidth(), _metrics.stageFullScreenHeight(), _appSettings.currentColour());
    const auto image = std::make_shared<platform::Image>(platform::Texture(picture));
    image->setName(IMAGE_NAME);
    image->setTouchable(false);
    // StartupCommand::clearScreen removes children from the top until one is left, so the lowest
    // place also spares the background.
    _root.addChildAt(image, 0);
}

}  // namespace tessaro
