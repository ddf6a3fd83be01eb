#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// A texture, and the rectangle within it that stretches.
struct NineSliceTextures {
    Texture texture;
    Rectangle centre;
};

/// A skin that takes any size with its corners unchanged, unless they no longer fit. It starts at its texture's size.
class NineSliceImage : public DisplayObject {
public:
    explicit NineSliceImage(NineSliceTextures textures);

    [[nodiscard]] const NineSliceTextures& textures() const { return _textures; }

    /// These resize the skin, and leave its scale alone.
    void setWidth(double width) override { changeLook(_area.width, width); }
    void setHeight(double height) override { changeLook(_area.height, height); }

    [[nodiscard]] Rectangle localBounds() const override { return _area; }
    [[nodiscard]] std::vector<Patch> patches() const override;

private:
    NineSliceTextures _textures;
    Rectangle _area;
};

}  // namespace platform
