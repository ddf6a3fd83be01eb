#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class DisplayObject;

/// A picture in memory. It is a value, and copies share their pixels until one of them changes.
class Bitmap {
public:
    /// A bitmap without pixels.
    Bitmap();

    /// Transparent, or opaque in the colour given.
    Bitmap(int width, int height, std::optional<Colour> fill = std::nullopt);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] Rectangle rectangle() const;

    /// 0xAARRGGBB, not premultiplied. Transparent outside the bitmap.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;

    /// Draws `object` and all that it holds. `matrix` takes the place of the object's own position, scale and rotation,
    /// and the object need be neither visible nor on the stage.
    void draw(const DisplayObject& object, const Matrix& matrix = {});

    /// The bytes of a PNG file.
    [[nodiscard]] std::string encodePng() const;

private:
    friend struct QtBitmap;
    struct Pixels;

    std::unique_ptr<Pixels> _pixels;
};

}  // namespace platform
