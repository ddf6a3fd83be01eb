/*
 * Moves properties of a display object from their present values to targets over time, driven by
 * the stage's scheduler. `start` makes older tweens on the object give up the tracks that the new
 * one claims, then schedules `begin`, a `step` every frame, and `finish`. Tracks are matched by
 * name alone, so built-in properties and the caller's own values compete in the same way. The
 * object's list holds the running tweens, and leaving it ends them.
 */
#include "platform/display/RunningTween.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

struct Property {
    std::string_view name;
    std::optional<double> Tween::* target;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr std::string_view ALPHA = "alpha";

// Both alpha entries share a name, so that a tween of either kind takes over from the other.
constexpr std::array PROPERTIES{
    Property{"x", &Tween::x, &DisplayObject::x, &DisplayObject::setX},
    Property{"y", &Tween::y, &DisplayObject::y, &DisplayObject::setY},
    Property{"scaleX", &Tween::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    Property{"scaleY", &Tween::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    Property{ALPHA, &Tween::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    Property{ALPHA, &Tween::autoAlpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

// Each curve runs from 0 to 1. Halfway through, `EaseOut` has reached 0.75 and the others 0.5.
double ease(Easing easing, double time) {
    switch (easing) {
    case Easing::EaseOut:
        return time * (2 - time);
    case Easing::EaseInOut:
        return time * time * (3 - 2 * time);
    case Easing::Linear:
        break;
    }
    return time;
}

}  // namespace

void RunningTween::start(DisplayObject& object, Milliseconds duration, Tween tween, std::vector<TweenedValue> values) {
    const Milliseconds delay = tween.delay;
    const auto running = std::make_shared<RunningTween>(object, duration, std::move(tween), std::move(values));
    // Goes through a copy, since an older tween left without tracks removes itself from the list.
    // The takeover happens now, even if the new tween has a delay.
    for (const auto& older : std::vector(object._tweens)) {
        older->giveWayTo(*running);
    }
    object._tweens.push_back(running);

    RunningTween* self = running.get();
    if (delay > Milliseconds{0}) {
        self->_scheduler.after(delay, self, [self] { self->begin(); });
    } else {
        self->begin();
    }
    self->_scheduler.after(delay + duration, self, [self] { self->finish(); });
}

RunningTween::RunningTween(DisplayObject& object, Milliseconds duration, Tween tween, std::vector<TweenedValue> values)
    : _object(object),
      _scheduler(Stage::current().scheduler()),
      _startTime(_scheduler.now() + tween.delay),
      _duration(duration),
      _tween(std::move(tween)),
      _completionOwner(_tween.owner != nullptr ? *_tween.owner : object) {
    for (const Property& property : PROPERTIES) {
        if (const auto target = _tween.*property.target) {
            values.push_back({property.name, std::bind_front(property.get, &object),
                              std::bind_front(property.set, &object), *target});
        }
    }
    for (auto& value : values) {
        _tracks.push_back({std::move(value)});
    }
}

void RunningTween::stop() {
    // Leaving the list may drop the last other reference to this tween.
    const auto alive = keepAlive();
    _isOver = true;
    cancelCallbacks();
    std::erase_if(_object._tweens, [this](const auto& tween) { return tween.get() == this; });
}

void RunningTween::finish() {
    if (_isOver) {
        return;
    }
    const auto alive = _object.keepAlive();
    // Stopping comes first, so that a tween started by a setter or by `onComplete` no longer finds
    // this one in the list.
    stop();
    apply(1);
    if (_tween.autoAlpha) {
        _object.setVisible(*_tween.autoAlpha > 0);
    }
    if (_tween.onComplete) {
        _completionOwner.call(_tween.onComplete);
    }
}

void RunningTween::giveWayTo(const RunningTween& newer) {
    const auto isTakenOver = [&newer](std::string_view name) {
        return std::ranges::any_of(newer._tracks, [name](const Track& track) { return track.value.name == name; });
    };
    if (std::erase_if(_tracks, [&](const Track& track) { return isTakenOver(track.value.name); }) == 0) {
        return;
    }
    // Losing even one track cancels the completion call, though the remaining tracks run on. An
    // old tween of x and y that loses x still moves y, but never reports its end.
    _tween.onComplete = nullptr;
    if (isTakenOver(ALPHA)) {
        // Otherwise `finish` would still set the visibility from a fade that another tween now
        // controls.
        _tween.autoAlpha.reset();
    }
    if (_tracks.empty()) {
        stop();
    }
}

void RunningTween::begin() {
    for (Track& track : _tracks) {
        // Read here and not in the constructor, so that a delayed tween starts from the values
        // found when its delay ends.
        track.from = track.value.get();
    }
    if (_tween.autoAlpha && *_tween.autoAlpha > 0) {
        _object.setVisible(true);
    }
    _scheduler.everyFrame(this, [this] { step(); });
}

void RunningTween::step() {
    // The last value is left to `finish`. This also keeps a duration of 0 from being divided by.
    if (const Milliseconds elapsed = _scheduler.now() - _startTime; elapsed < _duration) {
        const auto alive = _object.keepAlive();
        apply(ease(_tween.easing, std::chrono::duration<double>(elapsed) / _duration));
    }
}

void RunningTween::apply(double progress) {
    // A setter may start a tween that takes tracks away.
    for (const Track& track : std::vector(_tracks)) {
        // At a progress of 1, `std::lerp` gives exactly the target, without rounding error.
        track.value.set(std::lerp(track.from, track.value.target, progress));
    }
}

}  // namespace platform
