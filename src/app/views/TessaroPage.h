#pragma once

#include "platform/display/Sprite.h"

namespace tessaro {

/// The base of every full-screen page. What a page sends with `dispatchEvent` is heard by its mediator.
class TessaroPage : public platform::Sprite {
public:
    TessaroPage(double scaleFactor, int stageWidth, int stageHeight);

    /// Takes every child off the page without disposing it, and then disposes the page. An override disposes the page's
    /// own parts first.
    virtual void destroy();

protected:
    /// Runs once, on the page's first arrival, when its mediator is already listening.
    virtual void addedToStage() {}

    /// From design pixels to screen pixels.
    [[nodiscard]] double scaleFactor() const { return _scaleFactor; }

    /// The room that the page lays itself out in, in screen pixels.
    [[nodiscard]] int stageWidth() const { return _stageWidth; }
    [[nodiscard]] int stageHeight() const { return _stageHeight; }

private:
    void handleFirstArrival();

    double _scaleFactor;
    int _stageWidth;
    int _stageHeight;
};

}  // namespace tessaro
