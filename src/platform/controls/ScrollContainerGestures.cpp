#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

using namespace std::chrono_literals;

namespace {

// In design pixels and milliseconds.
constexpr double DRAG_THRESHOLD = 14;
constexpr double SLOWEST_FLING = 0.1;
constexpr double FASTEST_FLING = 8;
constexpr double FRICTION = 0.003;
constexpr double BOARD_FRICTION = 0.006;
constexpr double LONGEST_OVERSHOOT = 70;

/// A fling that has less than this to go counts as standing still when it is touched.
constexpr double NEARLY_AT_REST = 8;

/// The share of a finger's way by which the content follows beyond its ends, and of a fling's that it overshoots.
constexpr double ELASTICITY = 0.35;

/// A fling takes its speed from this last stretch of the touch.
constexpr Milliseconds VELOCITY_WINDOW = 100ms;
constexpr Milliseconds WHEEL_TIME = 160ms;
constexpr Milliseconds DOUBLE_TAP_TIME = 300ms;
constexpr double DOUBLE_TAP_PIXELS_PER_SENSITIVITY = 5;

double lengthOf(Point way) {
    return std::hypot(way.x, way.y);
}

/// In pixels a millisecond.
Point velocityOf(const std::vector<Touch>& steps, const DisplayObject& space) {
    const auto time = static_cast<double>((steps.back().time - steps.front().time).count());
    return time > 0 ? (steps.back().locationIn(space) - steps.front().locationIn(space)) * (1 / time) : Point{};
}

}  // namespace

void ScrollContainer::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::Began) {
        beginGesture(touch);
        return;
    }
    if (!_gesture) {
        return;
    }
    _gesture->recentSteps.push_back(touch);
    std::erase_if(_gesture->recentSteps, [&](const Touch& step) { return touch.time - step.time > VELOCITY_WINDOW; });
    if (touch.phase == TouchPhase::Moved) {
        followGesture(*_gesture, touch);
    } else {
        const Gesture gesture = std::move(*_gesture);
        _gesture.reset();
        endGesture(gesture, touch);
    }
}

void ScrollContainer::onWheel(const WheelEvent& event) {
    if (_gesture) {
        return;
    }
    measure();
    for (Axis* axis : axes()) {
        if (const double distance = event.distance.*axis->coordinate; distance != 0 && canScroll(*axis)) {
            // Quick turns add up, but a turn the other way takes effect from where the content is.
            const double from = axis->wayLeft() * distance > 0 ? *axis->target : axis->position;
            glideTo(*axis, std::clamp(from + distance, 0.0, axis->maximum), WHEEL_TIME);
            event.stopImmediatePropagation();
        }
    }
}

void ScrollContainer::beginGesture(const Touch& touch) {
    const bool wasMoving = std::abs(_vertical.wayLeft()) > NEARLY_AT_REST * _themeScale;
    stopGliding();
    measure();
    Gesture& gesture = _gesture.emplace(Gesture{.recentSteps = {touch}});

    // A touch that catches a moving list is not meant for whichever button happens to be passing.
    if (wasMoving && !_isBoard) {
        beginDrag(gesture, touch);
    }
}

void ScrollContainer::followGesture(Gesture& gesture, const Touch& touch) {
    if (!gesture.grip) {
        const Point way = touch.position - touch.startPosition;
        const auto isPulled = [&](const Axis* axis) {
            return canScroll(*axis) && std::abs(way.*axis->coordinate) >= DRAG_THRESHOLD * _themeScale;
        };
        if (std::ranges::any_of(axes(), isPulled)) {
            Touch before = touch;
            before.position = touch.previousPosition;
            beginDrag(gesture, before);
        }
    }
    // Taking the touch over runs listeners, which may have stopped the scrolling and so ended the gesture.
    if (!_gesture || !_gesture->grip) {
        return;
    }
    const Gesture::Grip& grip = *_gesture->grip;
    const Point pulledTo = grip.scrollPosition + grip.touchPosition - touch.locationIn(*this);
    for (Axis* axis : axes()) {
        if (canScroll(*axis)) {
            const double wanted = pulledTo.*axis->coordinate;
            const double held = std::clamp(wanted, 0.0, axis->maximum);
            moveTo(*axis, _isBoard ? held : held + (wanted - held) * ELASTICITY);
        }
    }
    showScrollBar();
}

void ScrollContainer::beginDrag(Gesture& gesture, const Touch& touch) {
    Point pulledTo;
    for (const Axis* axis : axes()) {
        const double held = std::clamp(axis->position, 0.0, axis->maximum);
        pulledTo.*axis->coordinate = held + (axis->position - held) / ELASTICITY;
    }
    gesture.grip = Gesture::Grip{pulledTo, touch.locationIn(*this)};
    _lastTap.reset();
    stopGliding();
    Stage::current().takeOverTouch(*this);
}

void ScrollContainer::endGesture(const Gesture& gesture, const Touch& touch) {
    const bool isReleased = touch.phase == TouchPhase::Ended;
    const Point velocity = gesture.grip && isReleased ? velocityOf(gesture.recentSteps, *this) : Point{};
    for (Axis* axis : axes()) {
        fling(*axis, canScroll(*axis) ? -(velocity.*axis->coordinate) : 0);
    }
    if (_isBoard && isReleased && !gesture.grip) {
        countTap(touch);
    }
}

void ScrollContainer::fling(Axis& axis, double velocity) {
    const double speed = std::min(std::abs(velocity), FASTEST_FLING * _themeScale);
    if (axis.position < 0 || axis.position > axis.maximum) {
        springBack(axis);
        return;
    }
    if (speed < SLOWEST_FLING * _themeScale) {
        return;
    }
    const double friction = (_isBoard ? BOARD_FRICTION : FRICTION) * _themeScale;
    const double unchecked = axis.position + std::copysign(speed * speed / (2 * friction), velocity);
    const double held = std::clamp(unchecked, 0.0, axis.maximum);
    const double overshoot = _isBoard ? 0 : LONGEST_OVERSHOOT * _themeScale;
    const double target = held + std::clamp((unchecked - held) * ELASTICITY, -overshoot, overshoot);

    // Easing out is even braking, which takes twice as long as the way would at full speed.
    glideTo(axis, target, Milliseconds{std::lround(2 * std::abs(target - axis.position) / speed)});
}

void ScrollContainer::countTap(const Touch& touch) {
    const double reach = DOUBLE_TAP_PIXELS_PER_SENSITIVITY * _doubleTapAreaSensitivity;
    const auto first = std::exchange(_lastTap, std::nullopt);
    if (lengthOf(touch.position - touch.startPosition) > reach) {
        return;
    }
    if (first && touch.time - first->time <= DOUBLE_TAP_TIME && lengthOf(touch.position - first->position) <= reach) {
        dispatchEvent(TouchEvent(DOUBLE_TAP, touch));
    } else {
        _lastTap = touch;
    }
}

}  // namespace platform
