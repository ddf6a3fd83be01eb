#pragma once

#include <cstdint>

/// Lengths are in stage pixels, with y running downwards. Angles are in radians, clockwise.
namespace platform {

/// 0xRRGGBB.
using Colour = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    friend bool operator==(const Point&, const Point&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point topLeft() const { return {x, y}; }
    [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The right and bottom edges lie outside.
    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] bool contains(const Rectangle& other) const;
    [[nodiscard]] bool intersects(const Rectangle& other) const;

    /// Empty where the two do not overlap.
    [[nodiscard]] Rectangle intersected(const Rectangle& other) const;

    /// The smallest rectangle around both. One that is only a point does not count.
    [[nodiscard]] Rectangle united(const Rectangle& other) const;

    [[nodiscard]] Rectangle inflated(double margin) const;
    [[nodiscard]] Rectangle translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// An affine map: x' = a·x + c·y + tx and y' = b·x + d·y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    [[nodiscard]] static Matrix rotation(double angle);

    /// This map followed by `next`.
    [[nodiscard]] Matrix then(const Matrix& next) const;

    /// A map that flattens the plane has no inverse, and gives one that sends every point to the origin.
    [[nodiscard]] Matrix inverted() const;

    [[nodiscard]] bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }

    [[nodiscard]] Point map(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the image of `rectangle`.
    [[nodiscard]] Rectangle map(const Rectangle& rectangle) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
