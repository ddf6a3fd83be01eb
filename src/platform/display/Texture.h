#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <memory>

namespace platform {

/// A region of an unchanging bitmap, ready to be shown. It is a cheap handle: the pixels live as long as any texture
/// uses them.
class Texture {
public:
    /// No picture, and no size.
    Texture() = default;
    explicit Texture(const Bitmap& bitmap);

    /// The part `region` of this texture, counted from its top left corner.
    [[nodiscard]] Texture subTexture(const Rectangle& region) const;

    [[nodiscard]] double width() const { return _region.width; }
    [[nodiscard]] double height() const { return _region.height; }
    explicit operator bool() const { return _sheet != nullptr; }

    /// The whole bitmap, and where in it this texture lies.
    [[nodiscard]] const std::shared_ptr<const Bitmap>& sheet() const { return _sheet; }
    [[nodiscard]] const Rectangle& region() const { return _region; }

    friend bool operator==(const Texture&, const Texture&) = default;

private:
    std::shared_ptr<const Bitmap> _sheet;
    Rectangle _region;
};

}  // namespace platform
