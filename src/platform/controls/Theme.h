#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace platform {

/// How the controls of a stage look and feel. A control reads it when it is made.
struct Theme {
    /// Stage pixels to a design pixel.
    double scale = 1;

    /// The width of a list that has been given none.
    double listWidth = 0;

    /// Each is stretched over a whole row.
    Texture listHeaderSkin;
    Texture listItemUpSkin;
    Texture listItemSelectedSkin;

    Colour headerColour = 0xFFFFFF;
    Colour labelColour = 0xFFFFFF;
    Colour detailColour = 0xFFFFFF;
};

}  // namespace platform
