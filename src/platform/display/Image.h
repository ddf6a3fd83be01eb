#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <utility>

namespace platform {

/// Shows a texture, and has that texture's size until it is scaled.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture) : _texture(std::move(texture)) {}

    [[nodiscard]] const Texture& texture() const { return _texture; }
    void setTexture(const Texture& texture) { changeLook(_texture, texture); }

    [[nodiscard]] Rectangle localBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }
    [[nodiscard]] std::vector<Patch> patches() const override;

private:
    Texture _texture;
};

}  // namespace platform
