#include "platform/display/Quad.h"

namespace platform {

std::vector<Patch> Quad::patches() const {
    // Not a rectangle node: Qt's software renderer leaves a trace of whatever moves wholly behind an opaque one. It
    // draws a single stretched pixel just as fast.
    return {{.area = _area, .texture = Texture(Bitmap(1, 1, _colour))}};
}

}  // namespace platform
