/*
 * Copies a bitmap once into shared pixels; further textures cut from it are only regions of that
 * same sheet.
 */
#include "platform/display/Texture.h"

namespace platform {

Texture::Texture(const Bitmap& bitmap) : _region(bitmap.rectangle()) {
    if (!_region.isEmpty()) {
        _sheet = std::make_shared<const Bitmap>(bitmap);
    }
}

Texture Texture::subTexture(const Rectangle& region) const {
    Texture part = *this;
    part._region = region.translated(_region.topLeft());
    return part;
}

}  // namespace platform
