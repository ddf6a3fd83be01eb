/*
 * Paints one bitmap onto another's own image. `copyPixels` and `blend` share `compose` and differ
 * in composition mode and corner, while `blendTiled` fills with a brush.
 */
#include "platform/display/Compositing.h"

#include "platform/display/QtGraphics.h"

#include <QPainter>

namespace platform {

namespace {

QPainter::CompositionMode toQt(BlendMode mode) {
    return mode == BlendMode::Multiply ? QPainter::CompositionMode_Multiply : QPainter::CompositionMode_Overlay;
}

void compose(Bitmap& target, const Bitmap& source, Point corner, QPainter::CompositionMode mode) {
    QPainter painter(&QtBitmap::image(target));
    painter.setCompositionMode(mode);
    painter.drawImage(QPointF(corner.x, corner.y), QtBitmap::image(source));
}

}  // namespace

void copyPixels(Bitmap& target, const Bitmap& source, Point corner) {
    // Source mode replaces alpha as well, so transparent source pixels clear the target instead of
    // letting it show through.
    compose(target, source, corner, QPainter::CompositionMode_Source);
}

void blend(Bitmap& target, const Bitmap& layer, BlendMode mode) {
    compose(target, layer, {}, toQt(mode));
}

void blendTiled(Bitmap& target, const Bitmap& tile, BlendMode mode) {
    QImage& image = QtBitmap::image(target);
    QPainter painter(&image);
    painter.setCompositionMode(toQt(mode));
    // The pattern starts at the image's origin: a 64-pixel tile fills a width of 100 with one
    // whole copy and 36 pixels of the next.
    painter.fillRect(image.rect(), QBrush(QtBitmap::image(tile)));
}

}  // namespace platform
