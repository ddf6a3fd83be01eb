#pragma once

#include "app/factories/ITextureFactory.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace tessaro {

/// The standard board, laid out once in two sizes: the slates' faces, which go below the cards, and their borders,
/// which go above. Every game screen borrows the same four sprites. They are untouchable, 17 slates wide and high, and
/// disposing one only takes it off its parent.
class ISlateTextureFactory : public ITextureFactory {
public:
    /// Called once. The large slates are drawn at `largeScale` times `contentScale`.
    virtual void generateTextures(double contentScale, double largeScale) = 0;

    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> largeBoardBorders() const = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> smallBoardBorders() const = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> largeBoardBases() const = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> smallBoardBases() const = 0;
};

}  // namespace tessaro
