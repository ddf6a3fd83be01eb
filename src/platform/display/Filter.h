#pragma once

#include "platform/display/Bitmap.h"

namespace platform {

/// Softens a picture, or lays a soft copy of its silhouette behind it. Lengths are in pixels of the bitmap.
struct Filter {
    enum class Kind {
        Blur,
        /// A glow, where `distance` is 0.
        Shadow,
    };

    /// The whole pixels that a picture within `area` covers once filtered.
    [[nodiscard]] Rectangle reach(const Rectangle& area) const;

    /// What would fall outside the bitmap is lost.
    void applyTo(Bitmap& bitmap) const;

    Kind kind = Kind::Blur;

    /// How far an edge spreads to either side.
    double blurX = 0;
    double blurY = 0;

    double distance = 0;
    double angle = 0;
    Colour colour = 0x000000;
    double alpha = 1;
};

/// Maps each channel of a picture, counted from 0 to 1, to `multiplier` times its value plus `offset`.
struct ColourTransform {
    struct Channel {
        double multiplier = 1;
        double offset = 0;

        friend bool operator==(const Channel&, const Channel&) = default;
    };

    /// Fully transparent pixels stay so.
    void applyTo(Bitmap& bitmap) const;

    friend bool operator==(const ColourTransform&, const ColourTransform&) = default;

    Channel red;
    Channel green;
    Channel blue;
    Channel alpha;
};

}  // namespace platform
