#pragma once

#include "platform/display/Tween.h"
#include "platform/events/Owner.h"

#include <vector>

namespace platform {

class DisplayObject;

/// One tween from its request to its end. Its object holds it, and it asks for frame ticks only while it moves.
class RunningTween final : public Owner {
public:
    /// Tweens `values` as well as the properties that `tween` names.
    static void start(DisplayObject& object, Milliseconds duration, Tween tween, std::vector<TweenedValue> values);

    RunningTween(DisplayObject& object, Milliseconds duration, Tween tween, std::vector<TweenedValue> values);

    void stop();
    void finish();

private:
    struct Track {
        TweenedValue value;
        double from = 0;
    };

    void giveWayTo(const RunningTween& newer);
    void begin();
    void step();
    void apply(double progress);

    DisplayObject& _object;
    Scheduler& _scheduler;
    Milliseconds _startTime;
    Milliseconds _duration;
    Tween _tween;
    OwnerRef _completionOwner;
    std::vector<Track> _tracks;
    bool _isOver = false;
};

}  // namespace platform
