#pragma once

namespace tessaro {

/// How the 640 × 960 design maps onto the real screen. Commands read it; views are handed the values they need.
class IScaleFactorModel {
public:
    virtual ~IScaleFactorModel() = default;

    /// Runs once, before anything reads the model. It also scales the game's tap distance to screen pixels.
    virtual void init(int screenWidth, int designWidth, int screenHeight, int designHeight) = 0;

    /// Reserves or frees the height of an advert banner.
    virtual void updateForAdverts(bool on) = 0;

    /// The tall-screen class of devices.
    [[nodiscard]] virtual bool isiPhone5() const = 0;

    [[nodiscard]] virtual double scaleFactorX() const = 0;
    [[nodiscard]] virtual double scaleFactorY() const = 0;

    /// The smaller of the two factors, at which the whole design fits.
    [[nodiscard]] virtual double scaleFactor() const = 0;

    /// The design's size, less the banner.
    [[nodiscard]] virtual int stageWidth() const = 0;
    [[nodiscard]] virtual int stageHeight() const = 0;

    /// The screen's size in pixels, less the banner.
    [[nodiscard]] virtual int stageFullScreenWidth() const = 0;
    [[nodiscard]] virtual int stageFullScreenHeight() const = 0;
    [[nodiscard]] virtual int stageFullScreenHeightIgnoringAdverts() const = 0;

    /// The slow, small class of devices.
    [[nodiscard]] virtual bool is3Gs() const = 0;

    [[nodiscard]] virtual int advertHeight() const = 0;
};

}  // namespace tessaro
