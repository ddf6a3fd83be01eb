/*
 * Derives the scale factors from the screen and design sizes, and the device class from text in
 * the device's description. init sets the sizes; updateForAdverts changes the banner height alone,
 * which the stage heights then subtract.
 */
#include "app/models/ScaleFactorModel.h"

#include "platform/runtime/Text.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

constexpr int BANNER_HEIGHT = 100;
constexpr int SMALL_DEVICE_BANNER_HEIGHT = 50;
// The comma ends the number: "iPad1," matches iPad1,1 but not iPad11,3.
constexpr std::array SLOW_MODELS{"iPhone2", "iPad1,", "iPad2,"};
constexpr auto TALL_MODEL = "iPhone5";

}  // namespace

void ScaleFactorModel::init(int screenWidth, int designWidth, int screenHeight, int designHeight) {
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _designWidth = designWidth;
    _designHeight = designHeight;
    // The cast keeps the fraction: 1136 / 960 gives about 1.18, where integers would give 1. The
    // design sizes must not be zero.
    _scaleFactorX = static_cast<double>(screenWidth) / designWidth;
    _scaleFactorY = static_cast<double>(screenHeight) / designHeight;
    // Changes a shared value in place, so a second init would scale it again.
    TessaroGameConstants::MULTITAP_DISTANCE *= scaleFactor();
}

void ScaleFactorModel::updateForAdverts(bool on) {
    const int bannerHeight = is3Gs() ? SMALL_DEVICE_BANNER_HEIGHT : BANNER_HEIGHT;
    _advertHeight = on ? bannerHeight : 0;
}

bool ScaleFactorModel::isiPhone5() const {
    return platform::contains(_deviceDescription, TALL_MODEL);
}

double ScaleFactorModel::scaleFactor() const {
    return std::min(_scaleFactorX, _scaleFactorY);
}

bool ScaleFactorModel::is3Gs() const {
    return std::ranges::any_of(SLOW_MODELS,
                               [this](const char* model) { return platform::contains(_deviceDescription, model); });
}

}  // namespace tessaro
