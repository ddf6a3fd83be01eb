/*
 * Shows the whole texture as one patch filling the local bounds.
 */
#include "platform/display/Image.h"

namespace platform {

std::vector<Patch> Image::patches() const {
    return {{.area = localBounds(), .texture = _texture}};
}

}  // namespace platform
