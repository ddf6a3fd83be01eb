/*
 * Three independent builders that turn the factory's textures into display objects and keep no
 * state between calls. The bar is placed relative to the stage's width, the strip is tiled to the
 * length asked for, and the chat button is enlarged to a full touch area before it is put in its
 * corner. Adding the results to a parent is left to the caller.
 */
#include "app/views/game/GameBars.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/generic/AnimatingTwoStateButton.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace tessaro {

namespace {

/// On each side, as a share of the stage's width.
constexpr double BAR_OVERHANG = 0.2;
/// In screen pixels, against seams.
constexpr double SEGMENT_OVERLAP = 2;

}  // namespace

std::shared_ptr<platform::DisplayObject> makeBarBackground(const IUITextureFactory& uiFactory, int stageWidth) {
    const auto bar = uiFactory.getImage(IUITextureFactory::GAME_HEADER_FOOTER_BACKGROUND);
    // On a stage 1000 wide the bar runs from -200 to 1200: its width is 1400, which covers the
    // overhang on both sides.
    bar->setX(-BAR_OVERHANG * stageWidth);
    bar->setWidth((1 + 2 * BAR_OVERHANG) * stageWidth);
    bar->setTouchable(false);
    return bar;
}

std::shared_ptr<platform::Sprite> makeHighlightStrip(const IUITextureFactory& uiFactory, double width) {
    const platform::Texture texture = uiFactory.getTexture(IUITextureFactory::GAME_HEADER_ACTIVE_BACKGROUND);
    // The floor of 1 keeps the loop below finite when the texture is no wider than the overlap.
    const double advance = std::max(texture.width() - SEGMENT_OVERLAP, 1.0);
    auto strip = std::make_shared<platform::Sprite>();
    for (int index = 0; index * advance < width; ++index) {
        const auto segment = strip->addNew<platform::Image>(texture);
        segment->setX(index * advance);
        // The last segment is narrowed to end exactly at `width`. A 64 pixel texture and a width
        // of 150 give segments at 0, 62 and 124, the last one 26 wide.
        segment->setWidth(std::min(texture.width(), width - segment->x()));
    }
    strip->setTouchable(false);
    return strip;
}

std::shared_ptr<AnimatingTwoStateButton> makeChatButton(const IUITextureFactory& uiFactory, double scaleFactor,
                                                        int stageWidth) {
    auto button = std::make_shared<AnimatingTwoStateButton>(
        uiFactory, scaleFactor, uiFactory.getImage(IUITextureFactory::CHAT_BUTTON_ON),
        uiFactory.getImage(IUITextureFactory::CHAT_BUTTON_OFF), std::make_shared<platform::Sprite>());
    // Without a skin, only the small picture would take touches.
    const auto touchArea = std::make_shared<platform::Quad>(button->width(), button->height());
    touchArea->setAlpha(0);
    button->addCentred(touchArea);
    // The button is placed by its centre, hence the halves.
    button->setPosition(stageWidth - button->width() / 2, button->height() / 2);
    return button;
}

}  // namespace tessaro
