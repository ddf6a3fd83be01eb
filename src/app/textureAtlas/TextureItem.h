#pragma once

#include "platform/display/Bitmap.h"

#include <string>

namespace tessaro {

/// An atlas's description of one texture.
struct SubTexture {
    std::string name;
    std::string frameLabel;

    /// Where the child's container had its origin, seen from the texture's corner. The atlas applies no frame.
    int frameX = 0;
    int frameY = 0;

    /// In its sheet.
    platform::Rectangle region;
};

/// One drawn child that waits for its place in a sheet.
struct TextureItem {
    platform::Bitmap graphic;
    SubTexture description;
};

}  // namespace tessaro
