/*
 * Keeps a bitmap's pixels in a `QImage` behind `Pixels`, which spares the header any Qt type.
 * `QtBitmap` opens that image to the other drawing code. Bitmaps made by size or from an image
 * share one premultiplied format, the one `draw` paints into.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DrawList.h"
#include "platform/display/QtGraphics.h"

#include <QBuffer>
#include <QPainter>

#include <utility>

namespace platform {

struct Bitmap::Pixels {
    QImage image;
};

namespace {

constexpr QImage::Format PIXEL_FORMAT = QImage::Format_ARGB32_Premultiplied;

}  // namespace

QImage& QtBitmap::image(Bitmap& bitmap) {
    return bitmap._pixels->image;
}

const QImage& QtBitmap::image(const Bitmap& bitmap) {
    return bitmap._pixels->image;
}

Bitmap QtBitmap::from(QImage image) {
    Bitmap bitmap;
    bitmap._pixels->image = std::move(image).convertToFormat(PIXEL_FORMAT);
    return bitmap;
}

Bitmap::Bitmap() : _pixels(std::make_unique<Pixels>()) {}

Bitmap::Bitmap(int width, int height, std::optional<Colour> fill)
    : _pixels(std::make_unique<Pixels>(Pixels{QImage(width, height, PIXEL_FORMAT)})) {
    // A new `QImage` holds arbitrary memory until it is filled.
    _pixels->image.fill(fill ? toQtColour(*fill) : QColor(Qt::transparent));
}

// Copies the `QImage` handle, which shares its pixels until one side is written to. As no move is
// declared, moving copies too, and `_pixels` is never null.
Bitmap::Bitmap(const Bitmap& other) : _pixels(std::make_unique<Pixels>(*other._pixels)) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        *_pixels = *other._pixels;
    }
    return *this;
}

// Defined here because `unique_ptr` needs the complete `Pixels` to delete it.
Bitmap::~Bitmap() = default;

int Bitmap::width() const {
    return _pixels->image.width();
}

int Bitmap::height() const {
    return _pixels->image.height();
}

Rectangle Bitmap::rectangle() const {
    return fromQt(_pixels->image.rect());
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    // `pixelColor` undoes the premultiplication: a stored 0x80800000 comes back as 0x80FF0000.
    return _pixels->image.valid(x, y) ? _pixels->image.pixelColor(x, y).rgba() : 0;
}

void Bitmap::draw(const DisplayObject& object, const Matrix& matrix) {
    // A painter cannot be opened on an image without pixels.
    if (_pixels->image.isNull()) {
        return;
    }
    QPainter painter(&_pixels->image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawItem& item : listWhatShows(object, matrix, rectangle())) {
        // The clip is in the bitmap's coordinates, so it is set with no transform in force.
        // Otherwise the previous item's matrix would distort it.
        painter.resetTransform();
        painter.setClipRect(toQt(item.clip));
        painter.setTransform(toQt(item.matrix));
        painter.setOpacity(item.alpha);
        for (const Patch& patch : item.object->patches()) {
            if (const Texture& texture = patch.texture) {
                painter.drawImage(toQt(patch.area), QtBitmap::image(*texture.sheet()), toQt(texture.region()));
            }
        }
    }
}

// Gives an empty string for a bitmap without pixels, which Qt does not save.
std::string Bitmap::encodePng() const {
    QBuffer file;
    _pixels->image.save(&file, "PNG");
    return file.data().toStdString();
}

}  // namespace platform
