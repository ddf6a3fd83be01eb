/*
 * Combines and compares rectangles by their edges, and composes, inverts and applies affine maps.
 * Rectangles hold a corner and a size, so results are worked out as edges and turned back into
 * sizes. A mapped rectangle is again upright, so under a rotation it may be larger than the shape
 * it encloses.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Rectangle::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rectangle::contains(const Rectangle& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& other) const {
    return !intersected(other).isEmpty();
}

Rectangle Rectangle::intersected(const Rectangle& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that merely touch give a width or height of 0, and so do not intersect.
    const Rectangle common{left, top, std::min(right(), other.right()) - left,
                           std::min(bottom(), other.bottom()) - top};
    return common.isEmpty() ? Rectangle{} : common;
}

// Both sizes must be 0 for a rectangle to be ignored; a line with only one of them 0 still extends
// the result.
Rectangle Rectangle::united(const Rectangle& other) const {
    if (other.width == 0 && other.height == 0) {
        return *this;
    }
    if (width == 0 && height == 0) {
        return other;
    }
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rectangle Rectangle::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Matrix Matrix::rotation(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Order matters: scaling by 2 and then moving by 3 takes x = 1 to 5, while the reverse gives 8.
Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.map(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        return scaling(0, 0);
    }
    // The translation is undone first, because it was applied last.
    return translation(-tx, -ty).then({d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0});
}

Rectangle Matrix::map(const Rectangle& rectangle) const {
    // Working from the edges' vectors keeps the size exact under a translation.
    const Point across{a * rectangle.width, b * rectangle.width};
    // Negative parts move the corner: mirroring x on a width of 10 gives an `across` of -10, so
    // the result starts 10 further left and is still 10 wide.
    const Point down{c * rectangle.height, d * rectangle.height};
    const Point corner = map(rectangle.topLeft());
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace platform
