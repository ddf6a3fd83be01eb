/*
 * Scrolls a content sprite behind a window, keeping a position, a measured maximum and a tween
 * target for each axis. Jumps, tweens and layout changes all meet in `moveTo`, which places the
 * content and tells subclasses through `viewChanged`. The maxima are only as fresh as the last
 * `measure`, so it runs before a position is clamped. Tweens run on the viewport and finish in
 * `springBack`, which corrects a position that ended out of bounds.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

using namespace std::chrono_literals;

namespace {

// In design pixels.
constexpr double DEFAULT_DOUBLE_TAP_AREA_SENSITIVITY = 5;
constexpr double SCROLL_BAR_WIDTH = 5;
constexpr double SCROLL_BAR_MARGIN = 3;
constexpr double SHORTEST_SCROLL_BAR = 36;

constexpr double SCROLL_BAR_ALPHA = 0.45;
constexpr Milliseconds SCROLL_BAR_STAY = 400ms;
constexpr Milliseconds SCROLL_BAR_FADE = 250ms;
constexpr Milliseconds SPRING_BACK_TIME = 300ms;

}  // namespace

ScrollContainer::ScrollContainer(double width, double height)
    : _viewport(addNew<Sprite>()),
      _content(_viewport->addNew<Sprite>()),
      _scrollBar(addNew<Quad>(0, 0)),
      _window{0, 0, width, height},
      _themeScale(Stage::current().theme().scale),
      _doubleTapAreaSensitivity(DEFAULT_DOUBLE_TAP_AREA_SENSITIVITY * _themeScale) {
    setClipContent(true);
    // The bar lies over the content and must not take its touches.
    _scrollBar->setTouchable(false);
    _scrollBar->setVisible(false);
    addEventListener(TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    addEventListener(WheelEvent::WHEEL, this, &ScrollContainer::onWheel);
    // The content may have changed while off the stage, so it is measured again on arrival.
    // Leaving the stage ends the gesture and the tweens.
    addEventListener(ADDED_TO_STAGE, this, &ScrollContainer::readjustLayout);
    addEventListener(REMOVED_FROM_STAGE, this, &ScrollContainer::stopScrolling);
}

void ScrollContainer::setSize(double width, double height) {
    _window = {0, 0, width, height};
    // The clip rectangle is a copy of the window and has to be renewed with it; an unclipped
    // container stays unclipped.
    setClipContent(_viewport->clipRect().has_value());
    readjustLayout();
}

void ScrollContainer::scrollVerticallyTo(double position, Milliseconds duration) {
    if (!isDragging()) {
        measure();
        glideTo(_vertical, std::clamp(position, 0.0, _vertical.maximum), duration);
    }
}

void ScrollContainer::stopScrolling() {
    // The gesture and the tweens end first. The position that they leave, perhaps beyond an edge,
    // is then brought within bounds at once.
    _gesture.reset();
    stopGliding();
    readjustLayout();
}

void ScrollContainer::readjustLayout() {
    measure();
    for (Axis* axis : axes()) {
        // If the maximum has fallen from 300 to 120, a position of 300 becomes 120.
        moveTo(*axis, std::clamp(axis->position, 0.0, axis->maximum));
    }
}

void ScrollContainer::enableBoardMode() {
    _isBoard = true;
    _horizontal.policy = ScrollPolicy::Auto;
}

void ScrollContainer::setClipContent(bool clip) {
    _viewport->setClipRect(clip ? std::optional(_window) : std::nullopt);
}

DisplayObject* ScrollContainer::hitTest(Point point) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (DisplayObject* child = Sprite::hitTest(point)) {
        return child;
    }
    // The container answers for places that no child took, in the window or wherever the viewport
    // reaches.
    return _window.contains(point) || _viewport->bounds().contains(point) ? this : nullptr;
}

Point ScrollContainer::contentExtent() const {
    Point extent;
    for (const auto& child : _content->children()) {
        if (child->visible()) {
            const Rectangle bounds = child->bounds();
            extent = {std::max(extent.x, bounds.right()), std::max(extent.y, bounds.bottom())};
        }
    }
    return extent;
}

double ScrollContainer::maximumOf(const Axis& axis) const {
    // Content 500 high in a window of 320 can scroll by 180. Content that fits gives 0, never a
    // negative maximum, which `std::clamp` could not take as its upper bound.
    return std::max(0.0, (contentExtent() - Point{_window.width, _window.height}).*axis.coordinate);
}

bool ScrollContainer::canScroll(const Axis& axis) const {
    return axis.policy == ScrollPolicy::On || (axis.policy == ScrollPolicy::Auto && axis.maximum > 0);
}

void ScrollContainer::measure() {
    for (Axis* axis : axes()) {
        axis->maximum = maximumOf(*axis);
    }
}

void ScrollContainer::moveTo(Axis& axis, double position) {
    // The position keeps its fraction and only the content's place is rounded, so small steps
    // still add up: 10.4 is drawn at -10.
    axis.position = position;
    // Whole pixels keep children at fractional places from shivering against each other.
    _content->setPosition(-std::round(_horizontal.position), -std::round(_vertical.position));
    viewChanged();
}

void ScrollContainer::jumpTo(Axis& axis, double position) {
    // Stored unchecked, because `stopScrolling` measures the content and clamps the position.
    axis.position = position;
    stopScrolling();
}

void ScrollContainer::glideTo(Axis& axis, double target, Milliseconds duration) {
    // Recorded so that `wayLeft` can tell how far the tween still has to go.
    axis.target = target;
    const auto step = [this, &axis](double position) {
        moveTo(axis, position);
        showScrollBar();
    };
    _viewport->tween(duration, {axis.name, [&axis] { return axis.position; }, step, target},
                     {.onComplete = [this, &axis] { springBack(axis); }});
}

void ScrollContainer::springBack(Axis& axis) {
    axis.target.reset();
    measure();
    // A tween that ended at 130 with a maximum of 100 is followed by one back to 100. That one
    // finds nothing to correct when it ends, which closes the chain.
    if (const double held = std::clamp(axis.position, 0.0, axis.maximum); held != axis.position) {
        glideTo(axis, held, SPRING_BACK_TIME);
    }
}

void ScrollContainer::stopGliding() {
    _viewport->killTweens();
    for (Axis* axis : axes()) {
        // Otherwise `wayLeft` would go on counting the distance of a tween that no longer runs.
        axis->target.reset();
    }
}

void ScrollContainer::showScrollBar() {
    // Also keeps the division by the maximum below from meeting a 0.
    if (_isBoard || _vertical.maximum <= 0) {
        return;
    }
    const double margin = SCROLL_BAR_MARGIN * _themeScale;
    const double track = _window.height - 2 * margin;
    // With a window of 400 and a maximum of 1200 a quarter is in view. At a scale of 1 the track
    // is 394, so the bar is 98.5 long, rounded to 99.
    const double shareInView = _window.height / (_window.height + _vertical.maximum);
    const double length = std::round(std::max(SHORTEST_SCROLL_BAR * _themeScale, track * shareInView));
    _scrollBar->setWidth(std::round(SCROLL_BAR_WIDTH * _themeScale));
    _scrollBar->setHeight(length);
    // The clamp holds the bar inside its track while the content is pulled past an edge.
    _scrollBar->setPosition(_window.width - margin - _scrollBar->width(),
                            margin + (track - length) * std::clamp(_vertical.position / _vertical.maximum, 0.0, 1.0));
    _scrollBar->setVisible(true);
    _scrollBar->setAlpha(SCROLL_BAR_ALPHA);
    _scrollBar->tween(SCROLL_BAR_FADE, {.autoAlpha = 0, .delay = SCROLL_BAR_STAY});
}

}  // namespace platform
