/*
 * Blends by painting on the target's own image. Both functions take their mode from
 * `compositionOf` and differ in the source: a single picture, or a brush that repeats it.
 */
#include "platform/display/Blend.h"

#include "platform/display/QtGraphics.h"

#include <QBrush>
#include <QPainter>

namespace platform {

namespace {

QPainter::CompositionMode compositionOf(BlendMode mode) {
    return mode == BlendMode::Multiply ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_Overlay;
}

}  // namespace

void blend(Bitmap& target, const Bitmap& layer, BlendMode mode) {
    QPainter painter(&QtBitmap::image(target));
    painter.setCompositionMode(compositionOf(mode));
    painter.drawImage(0, 0, QtBitmap::image(layer));
}

void blendTiled(Bitmap& target, const Bitmap& tile, double scale, BlendMode mode) {
    QBrush tiles(QtBitmap::image(tile));
    // The scale applies to the pattern, not the area: a tile 64 wide at scale 2 repeats every 128
    // pixels.
    tiles.setTransform(QTransform::fromScale(scale, scale));

    QPainter painter(&QtBitmap::image(target));
    painter.setCompositionMode(compositionOf(mode));
    painter.fillRect(toQt(target.rectangle()), tiles);
}

}  // namespace platform
