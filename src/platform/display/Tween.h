#pragma once

#include "platform/runtime/Scheduler.h"

#include <functional>
#include <optional>

namespace platform {

enum class Easing { Linear, EaseOut, EaseInOut };

/// Where a tween takes an object, and how: `panel.tween(500ms, {.autoAlpha = 0, .onComplete = [this] { close(); }});`
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;

    /// Like `alpha`, but also shows the object as the fade starts, and hides it if the fade ends at 0.
    std::optional<double> autoAlpha;

    /// The values to start from are read when the delay is over.
    Milliseconds delay{0};
    Easing easing = Easing::EaseOut;

    /// Never called from inside the call that starts the tween.
    std::function<void()> onComplete;

    /// Whom `onComplete` belongs to, if that may end before the object does.
    const Owner* owner = nullptr;
};

/// A number to be tweened that is not a property of every display object, such as a scroll position.
struct TweenedValue {
    /// Tells an object's values apart. It must be a literal.
    std::string_view name;
    std::function<double()> get;
    std::function<void(double)> set;
    double target = 0;
};

}  // namespace platform
