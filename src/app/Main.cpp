/*
 * Starts the app on a stage and takes it down again. The constructor shows the splash first and
 * adds the root a frame later; COMPLETE, sent on the stage, then removes the splash. The
 * destructor disposes of the root and then of a splash that is still up.
 */
#include "app/Main.h"

#include "app/Root.h"
#include "app/views/SplashScreen.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaro {

platform::PixelSize Main::windowSizeFor(platform::PixelSize screen) {
    // The 1.0 keeps the window from growing past the design size. A 1366 by 768 screen gives a
    // scale of 0.8, and so a window of 512 by 768.
    const double scale = std::min(
        {1.0, static_cast<double>(screen.width) / stageWidth, static_cast<double>(screen.height) / stageHeight});
    return {static_cast<int>(std::lround(stageWidth * scale)), static_cast<int>(std::lround(stageHeight * scale))};
}

Main::Main(platform::Stage& stage, Environment environment) : _root(std::make_shared<Root>(std::move(environment))) {
    fullScreenWidth = stage.stageWidth();
    fullScreenHeight = stage.stageHeight();
    platform::loadEmbeddedFonts();

    _splash = stage.addNew<SplashScreen>(fullScreenWidth, fullScreenHeight);
    stage.addEventListener(COMPLETE, this, &Main::removeSplash);
    // The root starts the app on its arrival, which would otherwise keep the splash from being drawn.
    stage.scheduler().after(platform::Scheduler::FRAME_INTERVAL, this, [this, &stage] { stage.addChildAt(_root, 0); });
}

Main::~Main() {
    _root->dispose();
    removeSplash();
}

void Main::removeSplash() {
    // Emptying the member first lets this run twice, at COMPLETE and again in the destructor, with
    // one dispose.
    if (const auto splash = std::exchange(_splash, nullptr)) {
        splash->dispose();
    }
}

}  // namespace tessaro
