#include "platform/display/DrawList.h"

#include "platform/display/Sprite.h"

#include <cmath>

namespace platform {

namespace {

/// How far a look may reach beyond its object's bounds, as a shadow or a line of text in a low box does.
constexpr double OVERHANG = 48;

double nearestPixel(double length) {
    return std::floor(length + 0.5);
}

Rectangle onWholePixels(const Rectangle& area) {
    const double left = nearestPixel(area.x);
    const double top = nearestPixel(area.y);
    return {left, top, nearestPixel(area.right()) - left, nearestPixel(area.bottom()) - top};
}

/// Rounding at every level of the tree keeps pictures sharp, and the parts of a moving object still among themselves.
Matrix placeChild(const DisplayObject& child, const Matrix& parentMatrix) {
    Matrix matrix = child.transform().then(parentMatrix);
    if (parentMatrix.isTranslation() && child.rotation() == 0) {
        matrix.tx = nearestPixel(matrix.tx);
        matrix.ty = nearestPixel(matrix.ty);
    }
    return matrix;
}

void collect(DrawItem item, std::vector<DrawItem>& items) {
    const Sprite* sprite = item.object->asSprite();
    if (sprite == nullptr) {
        if (item.matrix.map(item.object->localBounds()).inflated(OVERHANG).intersects(item.clip)) {
            items.push_back(item);
        }
        return;
    }
    if (const auto& clip = sprite->clipRect()) {
        item.clip = item.clip.intersected(onWholePixels(item.matrix.map(*clip)));
    }
    for (const auto& child : sprite->children()) {
        if (child->visible() && child->alpha() > 0) {
            collect({child.get(), placeChild(*child, item.matrix), item.alpha * child->alpha(), item.clip}, items);
        }
    }
}

}  // namespace

std::vector<DrawItem> listWhatShows(const DisplayObject& root, const Matrix& matrix, const Rectangle& view) {
    std::vector<DrawItem> items;
    collect({&root, matrix, root.alpha(), view}, items);
    return items;
}

}  // namespace platform
