#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace platform {

class DisplayObject;

/// One object with a look of its own, and all that its containers contribute to how it is drawn.
struct DrawItem {
    const DisplayObject* object = nullptr;
    Matrix matrix;
    double alpha = 1;

    /// On whole pixels of the picture.
    Rectangle clip;
};

/// Flattens the tree under `root`, placed by `matrix`, into what shows within `view`, back to front. The window and
/// bitmaps both draw from this list, and so give the same picture.
[[nodiscard]] std::vector<DrawItem> listWhatShows(const DisplayObject& root, const Matrix& matrix,
                                                  const Rectangle& view);

}  // namespace platform
