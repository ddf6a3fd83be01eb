#pragma once

#include "app/textureAtlas/MaxRectsBinPack.h"
#include "app/textureAtlas/TextureItem.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/VectorSymbol.h"

#include <vector>

namespace tessaro {

/// Turns a vector symbol into a texture atlas at run time: each child is drawn alone, in device pixels, and becomes
/// the texture of its name. What does not fit one sheet goes into a further one.
class DynamicAtlas final : public platform::EventDispatcher {
public:
    static constexpr platform::EventType<platform::Event> COMPLETE{"complete"};

    static constexpr int PADDING = 1;
    static constexpr double DEFAULT_CANVAS_WIDTH = 2048;

    explicit DynamicAtlas(platform::Scheduler& scheduler);

    /// Draws at once, and packs over as many frames as it takes. `COMPLETE` follows, possibly before this returns. A
    /// child too big for any sheet is logged and left out.
    void fromSymbolContainer(platform::VectorSymbol container, double scale = 1);

    [[nodiscard]] const platform::TextureAtlas& atlas() const { return _atlas; }

    /// The atlas's textures, sheet by sheet.
    [[nodiscard]] const std::vector<SubTexture>& description() const { return _description; }

private:
    void drawItem(const platform::VectorShape& child);
    void packNextSheet();
    void onPackagingComplete();
    void drawSheet();

    MaxRectsBinPack _packer;
    std::vector<TextureItem> _items;
    std::vector<TexturePackingVO> _unplaced;
    platform::TextureAtlas _atlas;
    std::vector<SubTexture> _description;
};

}  // namespace tessaro
