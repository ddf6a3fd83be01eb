#pragma once

#include "platform/display/Geometry.h"

#include <cstddef>

namespace tessaro {

/// A rectangle to pack, or the place that it was given.
struct TexturePackingVO {
    platform::Rectangle rect;
    /// The position, in the caller's own list, of the item that the rectangle stands for.
    std::size_t indexInArray = 0;
};

}  // namespace tessaro
