#pragma once

namespace tessaro {

class IScaleFactorModel;

/// The scales at which a device's three atlases are drawn.
struct TextureScales {
    [[nodiscard]] static TextureScales of(const IScaleFactorModel& screen);

    double ui = 1;

    /// Of all cards and slates.
    double content = 1;

    /// Of the large ones, on top of `content`.
    double largeCards = 1;
    double largeSlates = 1;
};

}  // namespace tessaro
