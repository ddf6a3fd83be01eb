/*
 * Turns the slate art into one atlas and then into four board-sized sprites, a layer of faces and
 * a layer of borders at each of two sizes. Work starts in generateTextures and goes on when the
 * atlas reports COMPLETE; only then are both boards laid out and this factory's own COMPLETE sent.
 * The layers are null until that point, so users of the boards wait for the event.
 */
#include "app/factories/SlateTextureFactory.h"

#include "app/factories/AtlasArt.h"
#include "app/factories/SharedSprite.h"
#include "platform/display/Image.h"
#include "tessaro/TessaroRules.h"

namespace tessaro {

namespace {

/// Either name is empty where that layer shows nothing.
struct SlateLook {
    std::string_view face;
    std::string_view border;
};

// The range is half open: if the first start column were 3 and there were 4 cards, columns 3 to 6
// of the start row would match.
bool isOnStartingRow(int column, int row) {
    using namespace TessaroRules;
    return row == START_ROW && column >= FIRST_START_COLUMN && column < FIRST_START_COLUMN + NUMBER_OF_START_CARDS;
}

SlateLook lookOf(const SlateVO& slate, int column, int row) {
    using Names = SlateTextureFactory;
    if (slate.state == SlateVO::NON_EXISTANT) {
        return {};
    }
    if (slate.state == SlateVO::NO_GO) {
        return {Names::NO_GO_SLATE};
    }
    // The multiplier is tested before the starting row, so a slate with multiplier 2 there still
    // gets the x2 look. Values other than 2, 3 and 4 count as plain slates.
    switch (slate.multiplier) {
    case 2:
        return {Names::X2_SLATE, Names::X2_BORDER};
    case 3:
        return {Names::X3_SLATE, Names::X3_BORDER};
    case 4:
        return {Names::X4_SLATE, Names::X4_BORDER};
    default:
        return isOnStartingRow(column, row) ? SlateLook{Names::STARTING_SLATE, Names::STARTING_BORDER}
                                            : SlateLook{Names::REGULAR_SLATE, Names::REGULAR_BORDER};
    }
}

}  // namespace

void SlateTextureFactory::generateTextures(double contentScale, double largeScale) {
    _atlasGenerator.addEventListener(DynamicAtlas::COMPLETE, this, &SlateTextureFactory::onAtlasComplete);
    _atlasGenerator.fromSymbolContainer(loadAtlasArt("slates", contentScale, largeScale), contentScale);
}

platform::Texture SlateTextureFactory::getTexture(std::string_view name, bool large) const {
    return _atlasGenerator.atlas().getTexture(std::string(sizeWord(large)).append("_").append(name));
}

void SlateTextureFactory::onAtlasComplete() {
    // Both sizes are stored before the event goes out, so its listeners can take any layer at
    // once.
    _small = layOutBoard(false);
    _large = layOutBoard(true);
    dispatchEvent(platform::Event(COMPLETE));
}

SlateTextureFactory::Layers SlateTextureFactory::layOutBoard(bool large) const {
    const auto lay = [&](platform::Sprite& layer, std::string_view name, int column, int row) {
        if (!name.empty()) {
            const auto texture = getTexture(name, large);
            // The grid step is the texture's own size: with a texture 40 wide, column 3 lands at x
            // = 120. Textures within a layer must therefore share one size to line up.
            layer.addNew<platform::Image>(texture)->setPosition(column * texture.width(), row * texture.height());
        }
    };
    const BoardGrid board = TessaroRules::GenerateStandardBoard();
    Layers layers{std::make_shared<SharedSprite>(), std::make_shared<SharedSprite>()};
    for (int row = 0; row < TessaroRules::BOARD_SLATES_IN_Y; ++row) {
        for (int column = 0; column < TessaroRules::BOARD_SLATES_IN_X; ++column) {
            const auto [face, border] = lookOf(board[row][column], column, row);
            lay(*layers.bases, face, column, row);
            lay(*layers.borders, border, column, row);
        }
    }
    return layers;
}

}  // namespace tessaro
