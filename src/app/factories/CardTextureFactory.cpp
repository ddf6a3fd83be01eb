/*
 * Turns a request for a card part into a name such as "large_pip_red_ace" and looks it up in an
 * atlas made from the "cards" art. `generateTextures` has to run, and `COMPLETE` to go out, before
 * the lookups are of use. The words and their order must match the names in the art.
 */
#include "app/factories/CardTextureFactory.h"

#include "app/factories/AtlasArt.h"

namespace tessaro {

using platform::Texture;

void CardTextureFactory::generateTextures(double contentScale, double largeScale) {
    // Added before the work starts, since the atlas may be complete before the next call returns.
    _atlasGenerator.addEventListener(DynamicAtlas::COMPLETE, this, &CardTextureFactory::onAtlasComplete);
    _atlasGenerator.fromSymbolContainer(loadAtlasArt("cards", contentScale, largeScale), contentScale);
}

Texture CardTextureFactory::getLargeCornerPipTexture(std::string_view suit) const {
    return part(true, {"suit", suit});
}

Texture CardTextureFactory::getPipTexture(std::string_view colour, std::string_view pips, bool large) const {
    return part(large, {"pip", colour, pips});
}

Texture CardTextureFactory::getCenterTexture(std::string_view suit, std::string_view key, bool large,
                                             bool joker) const {
    // A large joker shows the joker whether or not it has a suit. A small one with a suit falls
    // through to the ordinary name, such as "small_center_heart".
    if (joker && (large || suit.empty())) {
        return part(large, {"center", "joker"});
    }
    // `key` counts only for the large size: the jack of hearts is "large_center_heart_jack" when
    // large and "small_center_heart" when small.
    return large ? part(large, {"center", suit, key}) : part(large, {"center", suit});
}

Texture CardTextureFactory::getBackgroundTexture(bool large) const {
    return part(large, {"base"});
}

Texture CardTextureFactory::getShimmerTexture(bool large) const {
    return part(large, {"shimmer"});
}

Texture CardTextureFactory::part(bool large, std::initializer_list<std::string_view> words) const {
    std::string name(sizeWord(large));
    for (const auto word : words) {
        name.append("_").append(word);
    }
    return _atlasGenerator.atlas().getTexture(name);
}

}  // namespace tessaro
