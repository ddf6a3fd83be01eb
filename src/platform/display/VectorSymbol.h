#pragma once

#include "platform/display/VectorShape.h"

#include <string_view>
#include <vector>

namespace platform {

/// A piece of vector art, read from SVG. Its children are the elements with an id directly under the root.
///
/// An id of the form "name-label" is a labelled frame of the child "name", which stands on its first frame. A child's
/// `translate` and `scale` give its origin and scale. Its `filter` may hold `feGaussianBlur`, `feDropShadow` and a
/// linear `feComponentTransfer`.
class VectorSymbol {
public:
    /// Throws `std::invalid_argument` for text that is not SVG.
    explicit VectorSymbol(std::string_view svg);

    /// A fresh copy of the art that is compiled in from "assets/art/NAME.svg".
    [[nodiscard]] static VectorSymbol load(std::string_view name);

    /// In the order of the file.
    [[nodiscard]] std::vector<VectorShape>& children() { return _children; }
    [[nodiscard]] const std::vector<VectorShape>& children() const { return _children; }

    /// Throws `std::invalid_argument` if there is none of that name.
    [[nodiscard]] VectorShape getChildByName(std::string_view name) const;

private:
    [[nodiscard]] const VectorShape* find(std::string_view name) const;

    std::vector<VectorShape> _children;
};

}  // namespace platform
