/*
 * Softens a bitmap in place or lays a blurred, tinted and shifted copy of its silhouette behind
 * it, and remaps colour channels. Both kinds of filter use the same box blur, and `reach` takes
 * its margins from the same radius and offset, so these must change together. The blur averages
 * premultiplied pixels as they are, while the colour transform undoes the premultiplying for its
 * sums.
 */
#include "platform/display/Filter.h"

#include "platform/display/QtGraphics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace platform {

namespace {

/// Two runs of a box blur come close enough to a bell curve.
constexpr int BLUR_PASSES = 2;
constexpr int CHANNELS = 4;
constexpr int FULL = 255;

// Shares the blur out over the passes, since each pass spreads an edge by its radius. A blur of 8
// gives radius 4; a negative one, or one below 1, gives 0, which leaves values unchanged.
int radiusOf(double blur) {
    return static_cast<int>(std::lround(std::max(0.0, blur) / BLUR_PASSES));
}

Point offsetOf(const Filter& filter) {
    return {std::round(filter.distance * std::cos(filter.angle)), std::round(filter.distance * std::sin(filter.angle))};
}

/// Replaces each of `count` values, `stride` bytes apart, by the mean of those within `radius` of it.
void blurLine(uchar* values, qsizetype stride, int count, int radius, uchar* scratch) {
    // The copy is needed because results overwrite values that later windows still read.
    for (int index = 0; index < count; ++index) {
        scratch[index] = values[index * stride];
    }
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int index = -radius; index < count; ++index) {
        sum += index + radius < count ? scratch[index + radius] : 0;
        if (index >= 0) {
            // Adding `radius`, half the window rounded down, makes the division round to the
            // nearest.
            values[index * stride] = static_cast<uchar>((sum + radius) / window);
            sum -= index >= radius ? scratch[index - radius] : 0;
        }
    }
}

void blur(QImage& image, int radiusX, int radiusY) {
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowSize = image.bytesPerLine();
    uchar* const bits = image.bits();
    std::vector<uchar> scratch(static_cast<std::size_t>(std::max(width, height)));
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        for (int line = 0; line < height * CHANNELS; ++line) {
            blurLine(bits + line / CHANNELS * rowSize + line % CHANNELS, CHANNELS, width, radiusX, scratch.data());
        }
        for (int line = 0; line < width * CHANNELS; ++line) {
            blurLine(bits + line, rowSize, height, radiusY, scratch.data());
        }
    }
}

QImage silhouetteOf(const QImage& image, const Filter& filter) {
    QColor colour = toQtColour(filter.colour);
    colour.setAlphaF(static_cast<float>(std::clamp(filter.alpha, 0.0, 1.0)));
    QImage silhouette(image.size(), image.format());
    silhouette.fill(Qt::transparent);
    QPainter painter(&silhouette);
    const Point offset = offsetOf(filter);
    painter.drawImage(QPointF(offset.x, offset.y), image);
    // Keeps the alpha just drawn, scaled by the colour's own, and replaces the colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(silhouette.rect(), colour);
    return silhouette;
}

int transformed(int value, const ColourTransform::Channel& channel) {
    return static_cast<int>(
        std::lround(std::clamp<double>(value * channel.multiplier + channel.offset * FULL, 0, FULL)));
}

}  // namespace

Rectangle Filter::reach(const Rectangle& area) const {
    const double spreadX = BLUR_PASSES * radiusOf(blurX);
    const double spreadY = BLUR_PASSES * radiusOf(blurY);
    const Rectangle spread{area.x - spreadX, area.y - spreadY, area.width + 2 * spreadX, area.height + 2 * spreadY};
    return area.united(spread.translated(offsetOf(*this)));
}

void Filter::applyTo(Bitmap& bitmap) const {
    QImage& image = QtBitmap::image(bitmap);
    if (kind == Kind::Blur) {
        blur(image, radiusOf(blurX), radiusOf(blurY));
        return;
    }
    QImage shadow = silhouetteOf(image, *this);
    blur(shadow, radiusOf(blurX), radiusOf(blurY));
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, shadow);
}

void ColourTransform::applyTo(Bitmap& bitmap) const {
    if (*this == ColourTransform{}) {
        return;
    }
    QImage& image = QtBitmap::image(bitmap);
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    for (QRgb& pixel : pixels) {
        if (qAlpha(pixel) != 0) {
            // A premultiplied channel already carries the alpha, so an offset added to it would
            // tint faint pixels too strongly.
            const QRgb plain = qUnpremultiply(pixel);
            pixel = qPremultiply(qRgba(transformed(qRed(plain), red), transformed(qGreen(plain), green),
                                       transformed(qBlue(plain), blue), transformed(qAlpha(plain), alpha)));
        }
    }
}

}  // namespace platform
