/*
 * Draws one element of a shared SVG document into a fresh bitmap. The element is fitted to a
 * target rectangle, so a changed scale works through bounds alone and the document stays
 * untouched.
 */
#include "platform/display/VectorShape.h"

#include "platform/display/QtGraphics.h"
#include "platform/runtime/QtText.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

void VectorShape::setScale(double x, double y) {
    _transform.a = x;
    _transform.d = y;
}

Bitmap VectorShape::draw(const Rectangle& area) const {
    return render({static_cast<int>(area.width), static_cast<int>(area.height)},
                  bounds().translated(area.topLeft() * -1));
}

Bitmap VectorShape::drawStretched(PixelSize size) const {
    return render(size, {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)});
}

Bitmap VectorShape::render(PixelSize size, const Rectangle& target) const {
    Bitmap bitmap(size.width, size.height);
    if (target.isEmpty() || bitmap.rectangle().isEmpty()) {
        return bitmap;
    }
    {
        // The painter must be gone before the filters change the pixels it paints on.
        QPainter painter(&QtBitmap::image(bitmap));
        _document->render(&painter, toQt(_id), toQt(target));
    }
    for (const Filter& filter : _filters) {
        filter.applyTo(bitmap);
    }
    // Comes last, so it also recolours what the filters added.
    _colourTransform.applyTo(bitmap);
    return bitmap;
}

}  // namespace platform
