/*
 * Collects three list skins, two colours and the given sizes into one theme for the stage. The
 * textures are fetched during the call, which is why the factory's atlas has to be complete first.
 */
#include "app/factories/TessaroTheme.h"

#include "app/factories/IUITextureFactory.h"
#include "platform/display/Stage.h"

namespace tessaro {

namespace {

constexpr platform::Colour GOLD = 0xF2C75C;
constexpr platform::Colour PALE_BLUE = 0xA9CFE4;

}  // namespace

void applyTessaroTheme(platform::Stage& stage, double scale, double screenWidth, const IUITextureFactory& uiFactory) {
    stage.setTheme({
        .scale = scale,
        .listWidth = screenWidth,
        .listHeaderSkin = uiFactory.getTexture(IUITextureFactory::LIST_ITEM_HEADER_SKIN),
        .listItemUpSkin = uiFactory.getTexture(IUITextureFactory::LIST_ITEM_UP_SKIN),
        .listItemSelectedSkin = uiFactory.getTexture(IUITextureFactory::LIST_ITEM_SELECTED_SKIN),
        .headerColour = GOLD,
        .detailColour = PALE_BLUE,
    });
}

}  // namespace tessaro
