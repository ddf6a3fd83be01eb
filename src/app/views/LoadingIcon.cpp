/*
 * Turns and fades in a picture that the wheels share, driven by a timer that runs from arrival on
 * the stage until removal. Arriving takes the picture from whichever wheel had it, and `tick`
 * takes it back once it is off the stage.
 */
#include "app/views/LoadingIcon.h"

#include "app/factories/IUITextureFactory.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace tessaro {
namespace {

constexpr platform::Milliseconds TICK_INTERVAL{50};
constexpr double TICKS_TO_FADE_IN = 5;
constexpr int TICKS_PER_TURN = 12;

}  // namespace

LoadingIcon::LoadingIcon(const IUITextureFactory& uiFactory)
    : _visual(uiFactory.getLoadingVisual()), _height(_visual->localBounds().height) {
    setTouchable(false);
    setAlpha(0);
    addEventListener(ADDED_TO_STAGE, this, &LoadingIcon::start);
    addEventListener(REMOVED_FROM_STAGE, this, &LoadingIcon::stop);
}

void LoadingIcon::dispose() {
    // The picture belongs to the factory too, so it leaves before the base class disposes this
    // sprite.
    removeChild(_visual);
    Sprite::dispose();
}

void LoadingIcon::start() {
    _visual->setRotation(0);
    addChild(_visual);
    _timer = stage()->scheduler().every(TICK_INTERVAL, this, [this] { tick(); });
}

void LoadingIcon::stop() {
    _timer.cancel();
    _ticks = 0;
    setAlpha(0);
}

void LoadingIcon::tick() {
    ++_ticks;
    // Reaches 1 on the fifth tick, after 250 ms.
    setAlpha(_ticks / TICKS_TO_FADE_IN);
    // A later wheel that borrowed the picture has gone.
    if (_visual->stage() == nullptr) {
        addChild(_visual);
    }
    // Only the wheel that holds the picture turns it. A turn takes 12 ticks, so tick 3 is a
    // quarter turn.
    if (_visual->parent() == this) {
        _visual->setRotation(2 * std::numbers::pi * (_ticks % TICKS_PER_TURN) / TICKS_PER_TURN);
    }
}

}  // namespace tessaro
