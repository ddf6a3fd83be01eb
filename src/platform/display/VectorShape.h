#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"

#include <memory>
#include <string>
#include <vector>

class QSvgRenderer;

namespace platform {

/// One named child of a `VectorSymbol`. It is a value that is not shown itself, but drawn into bitmaps at any size.
class VectorShape {
public:
    [[nodiscard]] const std::string& name() const { return _name; }

    /// The label of the frame that the shape stands on; empty if it has no frames.
    [[nodiscard]] const std::string& frameLabel() const { return _frameLabel; }

    [[nodiscard]] double scaleX() const { return _transform.a; }
    [[nodiscard]] double scaleY() const { return _transform.d; }

    /// Scales about the shape's own origin. Filters keep their sizes.
    void setScale(double x, double y);

    [[nodiscard]] std::vector<Filter>& filters() { return _filters; }
    [[nodiscard]] const std::vector<Filter>& filters() const { return _filters; }

    /// In the symbol's coordinates, without the reach of the filters.
    [[nodiscard]] Rectangle bounds() const { return _transform.map(_localBounds); }

    /// The part `area` of the symbol's coordinates, with nothing in it but this shape.
    [[nodiscard]] Bitmap draw(const Rectangle& area) const;

    /// The shape stretched to fill a bitmap of `size`.
    [[nodiscard]] Bitmap drawStretched(PixelSize size) const;

private:
    friend class VectorSymbol;

    VectorShape() = default;

    [[nodiscard]] Bitmap render(PixelSize size, const Rectangle& target) const;

    std::shared_ptr<QSvgRenderer> _document;
    std::string _id;
    std::string _name;
    std::string _frameLabel;
    Rectangle _localBounds;
    Matrix _transform;
    std::vector<Filter> _filters;
    ColourTransform _colourTransform;
};

}  // namespace platform
