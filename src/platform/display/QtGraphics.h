#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

/// For the platform's own source files only: no public header includes this one.
namespace platform {

/// The image behind a bitmap, always in `QImage::Format_ARGB32_Premultiplied`.
struct QtBitmap {
    [[nodiscard]] static QImage& image(Bitmap& bitmap);
    [[nodiscard]] static const QImage& image(const Bitmap& bitmap);
    [[nodiscard]] static Bitmap from(QImage image);
};

[[nodiscard]] inline QRectF toQt(const Rectangle& rectangle) {
    return {rectangle.x, rectangle.y, rectangle.width, rectangle.height};
}

[[nodiscard]] inline Rectangle fromQt(const QRectF& rectangle) {
    return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

[[nodiscard]] inline QTransform toQt(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

[[nodiscard]] inline QColor toQtColour(Colour colour) {
    return QColor::fromRgb(colour);
}

}  // namespace platform
