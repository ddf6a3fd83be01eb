#pragma once

#include "platform/display/Bitmap.h"

namespace platform {

enum class BlendMode { Multiply, Overlay };

/// Blends `layer` into `target` at the top left, pixel for pixel.
void blend(Bitmap& target, const Bitmap& layer, BlendMode mode);

/// Blends copies of `tile` into the whole of `target`, from the top left, scaled without smoothing.
void blendTiled(Bitmap& target, const Bitmap& tile, double scale, BlendMode mode);

}  // namespace platform
