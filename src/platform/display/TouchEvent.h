#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

#include <chrono>
#include <memory>
#include <utility>

namespace platform {

class DisplayObject;

/// A touch ends with `Ended`, or with `Cancelled` when it is taken over, the window loses it or the listener has left
/// the stage.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of the finger or of the pressed mouse. One pointer acts at a time.
struct Touch {
    TouchPhase phase = TouchPhase::Began;

    /// In stage coordinates: now, at the step before, and where the touch began.
    Point position;
    Point previousPosition;
    Point startPosition;

    /// On the stage's clock.
    std::chrono::milliseconds time{0};

    /// The object that the touch began on, or its nearest container once that object has left the stage. Empty if it
    /// began on nothing.
    std::weak_ptr<DisplayObject> target;

    [[nodiscard]] Point locationIn(const DisplayObject& space) const;

    /// The way travelled since the step before.
    [[nodiscard]] Point movementIn(const DisplayObject& space) const;

    /// Whether the target is `object` or lies inside it.
    [[nodiscard]] bool isOn(const DisplayObject& object) const;
};

/// Rises from a touch's target through its containers to the stage. `stopImmediatePropagation` ends its way.
class TouchEvent final : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    TouchEvent(EventType<TouchEvent> type, Touch touch) : Event(type), touch(std::move(touch)) {}

    Touch touch;
};

/// A turn of the mouse wheel. Rises from the object under the pointer, like a touch.
class WheelEvent final : public Event {
public:
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    explicit WheelEvent(Point distance) : Event(WHEEL), distance(distance) {}

    /// How far to scroll, in stage pixels. Positive values ask for what lies further right and further down.
    Point distance;
};

}  // namespace platform
