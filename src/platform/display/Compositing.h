#pragma once

#include "platform/display/Bitmap.h"

/// Laying one bitmap onto another, pixel for pixel.
namespace platform {

enum class BlendMode { Multiply, Overlay };

/// Replaces the pixels of `target` from `corner` on.
void copyPixels(Bitmap& target, const Bitmap& source, Point corner);

/// Blends `layer` onto the top left corner of `target`.
void blend(Bitmap& target, const Bitmap& layer, BlendMode mode);

/// Blends `tile` onto all of `target`, repeating it from the top left corner.
void blendTiled(Bitmap& target, const Bitmap& tile, BlendMode mode);

}  // namespace platform
