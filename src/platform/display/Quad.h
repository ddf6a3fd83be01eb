#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Colour colour = 0xFFFFFF) : _area{0, 0, width, height}, _colour(colour) {}

    [[nodiscard]] Colour colour() const { return _colour; }
    void setColour(Colour colour) { changeLook(_colour, colour); }

    /// These resize the rectangle, and leave its scale alone.
    void setWidth(double width) override { changeLook(_area.width, width); }
    void setHeight(double height) override { changeLook(_area.height, height); }

    [[nodiscard]] Rectangle localBounds() const override { return _area; }
    [[nodiscard]] std::vector<Patch> patches() const override;

private:
    Rectangle _area;
    Colour _colour;
};

}  // namespace platform
