/*
 * Ties the root of the display tree to its window and touch router, and registers it as the one
 * current stage. The constructor builds the router before the window, which takes a reference to
 * it. The destructor silences touches and lets the children go while the stage can still be found.
 */
#include "platform/display/Stage.h"

#include "platform/display/StageWindow.h"
#include "platform/display/TouchRouter.h"

#include <QGuiApplication>
#include <QScreen>

#include <stdexcept>

namespace platform {

Stage* Stage::_current = nullptr;

Stage::Stage(PixelSize windowSize, const Services& services, std::string_view title) : _services(services) {
    if (_current != nullptr) {
        throw std::logic_error("There is a stage already");
    }
    _touches = std::make_unique<TouchRouter>(*this);
    _window = std::make_unique<StageWindow>(*this, *_touches, windowSize, title);
    // The tree counts device pixels: a window of 800 by 600 at a ratio of 1.5 makes a stage of
    // 1200 by 900.
    const QSize size = _window->size() * _window->pixelRatio();
    _size = {size.width(), size.height()};
    // Set after everything that may throw, so a failed construction leaves no pointer to a dead
    // stage.
    _current = this;
    _window->show();
}

Stage::~Stage() {
    // Closing the window cancels a touch in progress, and nobody is to hear of that.
    _touches->forget();
    // Must come before the release, which empties the list that this walks. Objects that outlive
    // the stage then no longer count as arrived.
    forgetArrivals(*this);
    releaseChildren();
    _current = nullptr;
}

Stage& Stage::current() {
    if (_current == nullptr) {
        throw std::logic_error("There is no stage");
    }
    return *_current;
}

PixelSize Stage::availableScreenSize() {
    const QSize size = QGuiApplication::primaryScreen()->availableSize();
    return {size.width(), size.height()};
}

Rectangle Stage::area() const {
    return {0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)};
}

void Stage::takeOverTouch(DisplayObject& container) {
    _touches->handOver(container);
}

void Stage::forgetArrivals(const Sprite& sprite) {
    for (const auto& child : sprite.children()) {
        child->_hasArrived = false;
        if (const Sprite* inner = child->asSprite()) {
            forgetArrivals(*inner);
        }
    }
}

}  // namespace platform
