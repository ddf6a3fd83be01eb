#pragma once

#include "app/factories/ITextureFactory.h"
#include "platform/display/Texture.h"

#include <string_view>

namespace tessaro {

/// The parts from which a card view composes every face, large and small. A part that the art lacks is an empty
/// texture.
class ICardTextureFactory : public ITextureFactory {
public:
    /// Called once. The large parts are drawn at `largeScale` times `contentScale`.
    virtual void generateTextures(double contentScale, double largeScale = 1) = 0;

    /// `suit` is "heart", "spade", "diamond" or "club".
    [[nodiscard]] virtual platform::Texture getLargeCornerPipTexture(std::string_view suit) const = 0;

    /// `colour` is "red" or "black"; `pips` is "ace", "2" to "10", "jack", "queen" or "king".
    [[nodiscard]] virtual platform::Texture getPipTexture(std::string_view colour, std::string_view pips,
                                                          bool large = true) const = 0;

    /// `key` is "jack", "queen" or "king" for those cards and "ace" for all others. A small joker that has been given a
    /// suit shows that suit.
    [[nodiscard]] virtual platform::Texture getCenterTexture(std::string_view suit, std::string_view key,
                                                             bool large = true, bool joker = false) const = 0;

    [[nodiscard]] virtual platform::Texture getBackgroundTexture(bool large) const = 0;
    [[nodiscard]] virtual platform::Texture getShimmerTexture(bool large) const = 0;

    [[nodiscard]] double largeCardWidth() const { return getBackgroundTexture(true).width(); }
    [[nodiscard]] double largeCardHeight() const { return getBackgroundTexture(true).height(); }
    [[nodiscard]] double smallCardWidth() const { return getBackgroundTexture(false).width(); }
    [[nodiscard]] double smallCardHeight() const { return getBackgroundTexture(false).height(); }
};

}  // namespace tessaro
