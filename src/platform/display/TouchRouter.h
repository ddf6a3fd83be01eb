#pragma once

#include "platform/display/TouchEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Stage;

/// Turns the pointer's steps into touch events. A touch keeps the way from its target to the stage that it began
/// with, so whoever hears it begin also hears it end, however the tree changes meanwhile.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    void begin(Point position);

    /// These change nothing while no touch is in progress.
    void move(Point position);
    void end(Point position);
    void cancel();
    void handOver(const DisplayObject& container);

    /// Drops the touch in progress without a word to anyone.
    void forget() { _touch.reset(); }

    void turnWheel(Point position, Point distance);

private:
    using Way = std::vector<std::shared_ptr<DisplayObject>>;

    /// Takes the touch in progress a step on; `current` is where it stands before the step.
    void advance(Touch current, TouchPhase phase, Point position);
    void cancelFor(const Way& objects, const Touch& touch);
    [[nodiscard]] Way livingWay() const;

    Stage& _stage;
    std::optional<Touch> _touch;

    /// From the target upwards, without the stage.
    std::vector<std::weak_ptr<DisplayObject>> _way;
};

}  // namespace platform
