/*
 * Places an object in the display tree, asks for a new frame when it changes, and carries events
 * and stage notices. The setters for placement, alpha and visibility go through `change`, which
 * does nothing for an equal value; `lookChanged` also renews the look's id. All coordinates derive
 * from `transform`, which `globalTransform` chains through the parents. Listeners and completions
 * may alter the tree or release objects, so the code that runs them holds references, works on
 * copies or checks its state again.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/RunningTween.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// One count serves all objects and starts at 1, so 0 is never the id of a look.
std::uint64_t newLookId() {
    static std::uint64_t latest = 0;
    return ++latest;
}

}  // namespace

DisplayObject::DisplayObject() : _lookId(newLookId()) {}

DisplayObject::~DisplayObject() = default;

// The parent may hold the last reference, hence `keepAlive`. Leaving it comes first, while the
// object's listeners are still there to hear of the departure.
void DisplayObject::dispose() {
    const auto alive = keepAlive();
    removeFromParent();
    killTweens();
    cancelCallbacks();
    removeAllEventListeners();
}

void DisplayObject::setPosition(Point position) {
    change(_position, position);
}

void DisplayObject::setScaleX(double scale) {
    change(_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    change(_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    change(_rotation, radians);
}

void DisplayObject::setPivot(Point pivot) {
    change(_pivot, pivot);
}

// Measures the unscaled, unrotated width: 50 for an object naturally 200 wide gives a scale of
// 0.25, whatever the scale was before. An object without width keeps its scale, which avoids a
// division by zero.
void DisplayObject::setWidth(double width) {
    if (const double natural = localBounds().width; natural > 0) {
        setScaleX(width / natural);
    }
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0) {
        setScaleY(height / natural);
    }
}

Rectangle DisplayObject::bounds() const {
    return transform().map(localBounds());
}

// Goes up to the common root and down again through the inverse, so both objects must be in the
// same tree.
Rectangle DisplayObject::boundsIn(const DisplayObject& space) const {
    return globalTransform().then(space.globalTransform().inverted()).map(localBounds());
}

Matrix DisplayObject::transform() const {
    // Scales about the pivot, then turns, then moves, so that the pivot lands on the position.
    // With pivot x 10, scale 2 and position x 100, `tx` is -20 + 100 = 80, and the point 10 maps
    // to 20 + 80 = 100.
    Matrix matrix{_scaleX, 0, 0, _scaleY, -_pivot.x * _scaleX, -_pivot.y * _scaleY};
    if (_rotation != 0) {
        matrix = matrix.then(Matrix::rotation(_rotation));
    }
    matrix.tx += _position.x;
    matrix.ty += _position.y;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return _parent == nullptr ? transform() : transform().then(_parent->globalTransform());
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalTransform().map(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return globalTransform().inverted().map(point);
}

void DisplayObject::setAlpha(double alpha) {
    // The clamped value is what gets compared, so setting 1.5 on an opaque object asks for no
    // frame.
    change(_alpha, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible) {
    change(_visible, visible);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable && localBounds().contains(point) ? this : nullptr;
}

// Found by walking up the parents on each call. Only the current stage counts.
Stage* DisplayObject::stage() const {
    return Stage::_current != nullptr && isWithin(*Stage::_current) ? Stage::_current : nullptr;
}

bool DisplayObject::isWithin(const DisplayObject& other) const {
    return this == &other || (_parent != nullptr && _parent->isWithin(other));
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) {
        _parent->remove(*this);
    }
}

void DisplayObject::bubbleEvent(const Event& event) {
    // The way is fixed beforehand, since a listener may take the tree apart.
    std::vector<std::pair<DisplayObject*, std::shared_ptr<const Owner>>> way;
    // Each object is held along with its pointer, so a container that a listener removes still
    // gets the event and cannot be destroyed before its turn.
    for (DisplayObject* object = this; object != nullptr; object = object->_parent) {
        way.emplace_back(object, object->keepAlive());
    }
    for (const auto& [object, alive] : way) {
        if (!object->deliver(event)) {
            return;
        }
    }
}

void DisplayObject::tween(Milliseconds duration, Tween tween) {
    RunningTween::start(*this, duration, std::move(tween), {});
}

void DisplayObject::tween(Milliseconds duration, TweenedValue value, Tween tween) {
    RunningTween::start(*this, duration, std::move(tween), {std::move(value)});
}

void DisplayObject::killTweens() {
    // Loops over a copy, since stopping a tween may change `_tweens`.
    for (const auto& tween : std::vector(_tweens)) {
        tween->stop();
    }
}

// Tweens that a completion starts are not in the copy and go on running. A completion may also
// release the object, hence `keepAlive`.
void DisplayObject::finishTweens() {
    const auto alive = keepAlive();
    for (const auto& tween : std::vector(_tweens)) {
        tween->finish();
    }
}

Timer DisplayObject::after(Milliseconds delay, std::function<void()> function) {
    return Stage::current().scheduler().after(delay, this, std::move(function));
}

void DisplayObject::lookChanged() {
    // The id is renewed off the stage too, where no frame is requested, so a later showing does
    // not pass for the old look.
    _lookId = newLookId();
    requestFrame();
}

void DisplayObject::requestFrame() const {
    if (const Stage* shownOn = stage()) {
        shownOn->window().requestFrame();
    }
}

// Any listener may add or remove anything, this object too, so each notice is sent only while it is still true.

void DisplayObject::announceArrival() {
    // The stage hears first, then the object. If a listener of the stage's event takes the object
    // off again, `announceDeparture` clears `_hasArrived` and `ADDED_TO_STAGE` is not sent. A
    // repeated call does nothing.
    if (_hasArrived || stage() == nullptr) {
        return;
    }
    _hasArrived = true;
    Stage::current().dispatchEvent(StageEvent(StageEvent::OBJECT_ARRIVED, *this));
    if (_hasArrived) {
        dispatchEvent(Event(ADDED_TO_STAGE));
    }
}

// Mirrors `announceArrival` in the opposite order, the object before the stage. If a listener puts
// the object back, `_hasArrived` is true again and `OBJECT_LEFT` is not sent.
void DisplayObject::announceDeparture() {
    if (!_hasArrived || stage() != nullptr) {
        return;
    }
    _hasArrived = false;
    dispatchEvent(Event(REMOVED_FROM_STAGE));
    if (!_hasArrived) {
        Stage::current().dispatchEvent(StageEvent(StageEvent::OBJECT_LEFT, *this));
    }
}

}  // namespace platform
