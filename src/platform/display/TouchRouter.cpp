/*
 * Keeps one touch at a time, with a weakly held chain of the objects it began on. The steps of a
 * touch go through advance, which drops objects that have left the stage, stores the new state and
 * then delivers the event from the target up to the stage.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {

void TouchRouter::begin(Point position) {
    cancel();
    _way.clear();
    for (auto* object = _stage.hitTest(position); object != nullptr && object != &_stage; object = object->parent()) {
        _way.push_back(sharedFrom(object));
    }
    advance(_touch.emplace(Touch{.position = position, .startPosition = position}), TouchPhase::Began, position);
}

void TouchRouter::move(Point position) {
    if (_touch && position != _touch->position) {
        advance(*_touch, TouchPhase::Moved, position);
    }
}

void TouchRouter::end(Point position) {
    // Listeners follow a drag by its moves, so the last stretch must be one too.
    move(position);
    // A listener may have ended the touch during the move above.
    if (_touch) {
        advance(*_touch, TouchPhase::Ended, position);
    }
}

void TouchRouter::cancel() {
    if (_touch) {
        advance(*_touch, TouchPhase::Cancelled, _touch->position);
    }
}

void TouchRouter::handOver(const DisplayObject& container) {
    const Way way = livingWay();
    const auto place = std::ranges::find(way, &container, &std::shared_ptr<DisplayObject>::get);
    if (_touch && place != way.end()) {
        // For a way of button, row and list, handing over to the list leaves only the list, while
        // button and row hear a cancel. The next step then names the list as target.
        _way.assign(place, way.end());
        cancelFor({way.begin(), place}, *_touch);
    }
}

void TouchRouter::turnWheel(Point position, Point distance) {
    if (DisplayObject* object = _stage.hitTest(position)) {
        object->bubbleEvent(WheelEvent(distance));
    }
}

void TouchRouter::advance(Touch current, TouchPhase phase, Point position) {
    Way way;
    Way departed;
    for (auto& object : livingWay()) {
        (object->stage() != nullptr ? way : departed).push_back(std::move(object));
    }
    _way.assign(way.begin(), way.end());

    Touch touch = current;
    touch.phase = phase;
    touch.previousPosition = std::exchange(touch.position, position);
    touch.time = _stage.scheduler().now();
    touch.target = way.empty() ? nullptr : way.front();

    cancelFor(departed, current);
    const bool goesOn = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Stored before delivery, so that a listener can cancel the touch or hand it over.
    _touch = goesOn ? std::optional(touch) : std::nullopt;

    const TouchEvent event(TouchEvent::TOUCH, touch);
    // The first object whose delivery returns false ends the way, and the stage hears nothing.
    if (std::ranges::all_of(way, [&event](const auto& object) { return object->deliver(event); })) {
        _stage.dispatchEvent(event);
    }
}

void TouchRouter::cancelFor(const Way& objects, const Touch& touch) {
    TouchEvent event(TouchEvent::TOUCH, touch);
    event.touch.phase = TouchPhase::Cancelled;
    event.touch.previousPosition = event.touch.position;
    for (const auto& object : objects) {
        // Set inside the loop, because an empty list has no front.
        event.touch.target = objects.front();
        object->dispatchEvent(event);
    }
}

TouchRouter::Way TouchRouter::livingWay() const {
    Way way;
    for (const auto& step : _way) {
        if (auto object = step.lock()) {
            way.push_back(std::move(object));
        }
    }
    return way;
}

}  // namespace platform
