#pragma once

#include "app/factories/ISlateTextureFactory.h"
#include "app/textureAtlas/DynamicAtlas.h"

#include <string_view>

namespace tessaro {

/// Draws the slates into one atlas and lays the boards out from it. A board is a grid of images over that small sheet,
/// which the stage draws as one batch; a bitmap of the large board would take 9 MB a layer at design size.
class SlateTextureFactory final : public ISlateTextureFactory {
public:
    static constexpr std::string_view NO_GO_SLATE = "noGoSymbol";
    static constexpr std::string_view REGULAR_SLATE = "slate";
    static constexpr std::string_view REGULAR_BORDER = "border";
    static constexpr std::string_view STARTING_SLATE = "startingSlate";
    static constexpr std::string_view STARTING_BORDER = "startingBorder";
    static constexpr std::string_view X2_SLATE = "x2Slate";
    static constexpr std::string_view X2_BORDER = "x2Border";
    static constexpr std::string_view X3_SLATE = "x3Slate";
    static constexpr std::string_view X3_BORDER = "x3Border";
    static constexpr std::string_view X4_SLATE = "x4Slate";
    static constexpr std::string_view X4_BORDER = "x4Border";

    explicit SlateTextureFactory(platform::Scheduler& scheduler) : _atlasGenerator(scheduler) {}

    void generateTextures(double contentScale, double largeScale) override;

    [[nodiscard]] std::shared_ptr<platform::Sprite> largeBoardBorders() const override { return _large.borders; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> smallBoardBorders() const override { return _small.borders; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> largeBoardBases() const override { return _large.bases; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> smallBoardBases() const override { return _small.bases; }

    /// The texture of one of the names above.
    [[nodiscard]] platform::Texture getTexture(std::string_view name, bool large) const;

private:
    struct Layers {
        std::shared_ptr<platform::Sprite> bases;
        std::shared_ptr<platform::Sprite> borders;
    };

    void onAtlasComplete();
    [[nodiscard]] Layers layOutBoard(bool large) const;

    DynamicAtlas _atlasGenerator;
    Layers _small;
    Layers _large;
};

}  // namespace tessaro
