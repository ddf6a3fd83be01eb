/*
 * Builds the user interface atlas and cuts images and nine-slice skins from it by name.
 * generateTextures records the scale and starts the atlas; onAtlasComplete then prepares the
 * loading graphic and announces COMPLETE. The skin getters differ in texture name and centre
 * rectangle, and share one path through skin and slice, which applies the recorded scale.
 */
#include "app/factories/UITextureFactory.h"

#include "app/factories/AtlasArt.h"
#include "app/factories/SharedSprite.h"

#include <stdexcept>

namespace tessaro {

using platform::Rectangle;

namespace {

constexpr int BUTTON_FONT_SIZE = 36;
constexpr int GAME_UI_FONT_SIZE = 20;

// Centres are x, y, width and height in design pixels. They must follow the art: a changed corner
// size in a drawing needs a changed rectangle here.
constexpr Rectangle BUTTON_CENTRE{35, 35, 42, 50};
constexpr Rectangle CHAT_BUBBLE_CENTRE{35, 50, 10, 2};
constexpr Rectangle OUTLINE_CENTRE{9, 9, 5, 7};

}  // namespace

void UITextureFactory::generateTextures(double scale) {
    // The scale is kept because slice and the font sizes need it long after the atlas is drawn. It
    // must equal the scale of the atlas, or the cuts would miss the drawn corners.
    _scaleFactor = scale;
    _atlasGenerator.addEventListener(DynamicAtlas::COMPLETE, this, &UITextureFactory::onAtlasComplete);
    _atlasGenerator.fromSymbolContainer(loadAtlasArt("ui", scale), scale);
}

void UITextureFactory::onAtlasComplete() {
    const auto wheel = getImage(LOADING_VISUAL);
    // Shifting the wheel back by half its size puts its middle on the parent's origin, so turning
    // the parent spins it in place. A wheel 64 wide sits at x = -32.
    wheel->setPosition(-wheel->width() / 2, -wheel->height() / 2);
    _loadingGraphic = std::make_shared<SharedSprite>();
    _loadingGraphic->addChild(wheel);
    // The event follows the loading graphic, so isReady is already true for its listeners. If the
    // art lacks the wheel, getImage throws above and no COMPLETE is sent.
    dispatchEvent(platform::Event(COMPLETE));
}

int UITextureFactory::buttonFontSize() const {
    // The cast drops the fraction: 36 at a scale of 1.3 is 46.8 and gives 46.
    return static_cast<int>(BUTTON_FONT_SIZE * _scaleFactor);
}

int UITextureFactory::gameUIFontSize() const {
    return static_cast<int>(GAME_UI_FONT_SIZE * _scaleFactor);
}

platform::Texture UITextureFactory::getTexture(std::string_view name) const {
    return _atlasGenerator.atlas().getTexture(name);
}

std::shared_ptr<platform::Image> UITextureFactory::getImage(std::string_view name) const {
    auto texture = getTexture(name);
    // An absent texture stops here with its name in the message, instead of becoming an image of
    // nothing.
    if (!texture) {
        throw std::invalid_argument("The skin has no texture named " + std::string(name));
    }
    return std::make_shared<platform::Image>(std::move(texture));
}

platform::NineSliceTextures UITextureFactory::getOutline(std::string_view name) const {
    return slice(name, OUTLINE_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getGenericPanelBackground() const {
    return skin(GENERIC_MENU_BACKGROUND_NINE_SLICE, {17, 7, 20, 30});
}

UITextureFactory::Skin UITextureFactory::getInputBackground() const {
    return skin(INPUT_BACKGROUND, {26, 26, 47, 16});
}

UITextureFactory::Skin UITextureFactory::getMenuBackground() const {
    return skin(MENU_HEADER_BACKGROUND, {10, 14, 10, 43});
}

UITextureFactory::Skin UITextureFactory::getMenuButtonBackground() const {
    return skin(MENU_HEADER_BUTTON, {10, 14, 18, 26});
}

UITextureFactory::Skin UITextureFactory::getChatInputBackground() const {
    return skin(CHAT_INPUT_BACKGROUND, {45, 0, 30, 0});
}

UITextureFactory::Skin UITextureFactory::getGameFooterButtonBackground() const {
    return skin(GAME_FOOTER_BUTTON_BACKGROUND, {14, 14, 69, 25});
}

UITextureFactory::Skin UITextureFactory::getGenericButtonBackground() const {
    return skin(GENERIC_BUTTON_BACKGROUND, BUTTON_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getFriendlyButtonBackground() const {
    return skin(FRIENDLY_GAME_BUTTON_BACKGROUND, BUTTON_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getRankedButtonBackground() const {
    return skin(RANKED_GAME_BUTTON_BACKGROUND, BUTTON_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getPassAndPlayButtonBackground() const {
    return skin(PASS_AND_PLAY_GAME_BUTTON_BACKGROUND, BUTTON_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getAdrenalineButtonBackground() const {
    return skin(ADRENALINE_GAME_BUTTON_BACKGROUND, BUTTON_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getGreyButtonBackground() const {
    return skin(GREY_BUTTON_BACKGROUND, {35, 30, 42, 55});
}

UITextureFactory::Skin UITextureFactory::getScrobBarBackground() const {
    return skin(SCROB_BAR_BACKGROUND, {5, 4, 5, 3});
}

UITextureFactory::Skin UITextureFactory::getPlayerChatBubble() const {
    return skin(CHAT_BUBBLE_PLAYER, CHAT_BUBBLE_CENTRE);
}

UITextureFactory::Skin UITextureFactory::getOpponentChatBubble() const {
    return skin(CHAT_BUBBLE_OPPONENT, CHAT_BUBBLE_CENTRE);
}

platform::NineSliceTextures UITextureFactory::slice(std::string_view name, const Rectangle& centre) const {
    const double scale = _scaleFactor;
    // Converts the centre from design pixels to atlas pixels: at scale 2 the outline's {9, 9, 5,
    // 7} becomes {18, 18, 10, 14}. Unlike getImage, this path does not check that the texture
    // exists.
    return {getTexture(name), {centre.x * scale, centre.y * scale, centre.width * scale, centre.height * scale}};
}

UITextureFactory::Skin UITextureFactory::skin(std::string_view name, const Rectangle& centre) const {
    return std::make_shared<platform::NineSliceImage>(slice(name, centre));
}

}  // namespace tessaro
