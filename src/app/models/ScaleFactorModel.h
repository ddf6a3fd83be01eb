/*
 * Stores the screen and design sizes, and computes the stage sizes from them on request. The
 * device class rests on the description alone and is known from construction, whereas sizes and
 * factors mean nothing until init has run. A banner shortens the stage heights but leaves widths
 * and scale factors as they are.
 */
#pragma once

#include "app/models/IScaleFactorModel.h"

#include <string>
#include <utility>

namespace tessaro {

/// The screen metrics, with the device classes read from the device's description.
class ScaleFactorModel final : public IScaleFactorModel {
public:
    /// The description carries the hardware model where there is one, as in "iPhone OS 6.1 iPhone5,2".
    explicit ScaleFactorModel(std::string deviceDescription) : _deviceDescription(std::move(deviceDescription)) {}

    void init(int screenWidth, int designWidth, int screenHeight, int designHeight) override;
    void updateForAdverts(bool on) override;

    [[nodiscard]] bool isiPhone5() const override;
    [[nodiscard]] double scaleFactorX() const override { return _scaleFactorX; }
    [[nodiscard]] double scaleFactorY() const override { return _scaleFactorY; }
    // For a 640 × 1136 screen and a 640 × 960 design the factors are 1 and about 1.18, so this
    // gives 1.
    [[nodiscard]] double scaleFactor() const override;
    [[nodiscard]] int stageWidth() const override { return _designWidth; }
    // With a banner of 100, a design height of 960 gives 860.
    [[nodiscard]] int stageHeight() const override { return _designHeight - _advertHeight; }
    [[nodiscard]] int stageFullScreenWidth() const override { return _screenWidth; }
    [[nodiscard]] int stageFullScreenHeight() const override { return _screenHeight - _advertHeight; }
    [[nodiscard]] int stageFullScreenHeightIgnoringAdverts() const override { return _screenHeight; }
    [[nodiscard]] bool is3Gs() const override;
    [[nodiscard]] int advertHeight() const override { return _advertHeight; }

private:
    std::string _deviceDescription;
    // Neutral until init sets the real factors.
    double _scaleFactorX = 1;
    double _scaleFactorY = 1;
    int _designWidth = 0;
    int _designHeight = 0;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _advertHeight = 0;
};

}  // namespace tessaro
