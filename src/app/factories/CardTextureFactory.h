#pragma once

#include "app/factories/ICardTextureFactory.h"
#include "app/textureAtlas/DynamicAtlas.h"

#include <string>

namespace tessaro {

/// Draws the card parts into one atlas, and finds them by their composed names.
class CardTextureFactory final : public ICardTextureFactory {
public:
    explicit CardTextureFactory(platform::Scheduler& scheduler) : _atlasGenerator(scheduler) {}

    void generateTextures(double contentScale, double largeScale = 1) override;

    [[nodiscard]] platform::Texture getLargeCornerPipTexture(std::string_view suit) const override;
    [[nodiscard]] platform::Texture getPipTexture(std::string_view colour, std::string_view pips,
                                                  bool large = true) const override;
    [[nodiscard]] platform::Texture getCenterTexture(std::string_view suit, std::string_view key, bool large = true,
                                                     bool joker = false) const override;
    [[nodiscard]] platform::Texture getBackgroundTexture(bool large) const override;
    [[nodiscard]] platform::Texture getShimmerTexture(bool large) const override;

private:
    void onAtlasComplete() { dispatchEvent(platform::Event(COMPLETE)); }

    /// The texture whose name is the size's word and `words`, joined by underscores.
    [[nodiscard]] platform::Texture part(bool large, std::initializer_list<std::string_view> words) const;

    DynamicAtlas _atlasGenerator;
};

}  // namespace tessaro
