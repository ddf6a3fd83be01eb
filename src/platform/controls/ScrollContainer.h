#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Quad;

enum class ScrollPolicy {
    /// Only while the content is larger than the window.
    Auto,
    /// Content that fits can still be pulled, and springs back.
    On,
    Off,
};

/// A window onto `content`, moved by dragging, flinging and the mouse wheel; at first only up and down. A touch that
/// turns into a drag is cancelled for the object that it began on. Nothing runs while it is at rest.
class ScrollContainer : public Sprite {
public:
    /// Sent in board mode, with the touch that ends the second tap.
    static constexpr EventType<TouchEvent> DOUBLE_TAP{"doubleTap"};

    explicit ScrollContainer(double width = 0, double height = 0);

    /// What scrolls: add children here. It reaches from its origin to the far edges of its visible children.
    [[nodiscard]] Sprite& content() const { return *_content; }

    /// These resize the window, and leave the container's scale alone.
    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, _window.height); }
    void setHeight(double height) override { setSize(_window.width, height); }

    /// Setting a position stops any scrolling, and holds it within 0 and the maximum.
    [[nodiscard]] double horizontalScrollPosition() const { return _horizontal.position; }
    [[nodiscard]] double verticalScrollPosition() const { return _vertical.position; }
    void setHorizontalScrollPosition(double position) { jumpTo(_horizontal, position); }
    void setVerticalScrollPosition(double position) { jumpTo(_vertical, position); }
    [[nodiscard]] double maxVerticalScrollPosition() const { return maximumOf(_vertical); }

    /// Tweens the vertical position, held likewise. It gives way to a finger that is dragging.
    void scrollVerticallyTo(double position, Milliseconds duration);

    /// Ends a fling or tween where it is, and takes no further notice of the touch in progress.
    void stopScrolling();

    /// Brings the positions back within bounds. For use after the content has shrunk while on the stage.
    void readjustLayout();

    void setVerticalScrollPolicy(ScrollPolicy policy) { _vertical.policy = policy; }

    /// A board pans both ways at once, stops dead at its edges, shows no scroll bar and reports double taps.
    void enableBoardMode();

    /// Two taps make a double tap if they end within 0.3 s and within five times this many pixels of each other.
    void setDoubleTapAreaSensitivity(double sensitivity) { _doubleTapAreaSensitivity = sensitivity; }

    /// Content that is not clipped shows, and can be dragged, beyond the window too.
    void setClipContent(bool clip);

    /// The window, whatever lies in it.
    [[nodiscard]] Rectangle localBounds() const override { return _window; }

    /// The whole window takes touches, also where the content does not.
    [[nodiscard]] DisplayObject* hitTest(Point point) override;

protected:
    /// How far right and down the content reaches.
    [[nodiscard]] virtual Point contentExtent() const;

    /// The window has been resized or shows another part of the content.
    virtual void viewChanged() {}

private:
    // Children go into `content`.
    using Sprite::addChild;
    using Sprite::addChildAt;
    using Sprite::addNew;
    using Sprite::disposeChildren;
    using Sprite::removeChild;
    using Sprite::removeChildren;

    /// The state of one direction.
    struct Axis {
        std::string_view name;
        double Point::* coordinate;
        ScrollPolicy policy;
        double position = 0;

        /// As last measured: finding the content's extent is too slow for every step of a drag.
        double maximum = 0;

        /// Where the running tween ends.
        std::optional<double> target;

        [[nodiscard]] double wayLeft() const { return target.value_or(position) - position; }
    };

    /// The touch that is being followed.
    struct Gesture {
        /// The scroll positions and the touch's place when the drag began; none before.
        struct Grip {
            Point scrollPosition;
            Point touchPosition;
        };

        std::optional<Grip> grip;
        std::vector<Touch> recentSteps;
    };

    [[nodiscard]] std::array<Axis*, 2> axes() { return {&_horizontal, &_vertical}; }
    [[nodiscard]] double maximumOf(const Axis& axis) const;
    [[nodiscard]] bool canScroll(const Axis& axis) const;
    [[nodiscard]] bool isDragging() const { return _gesture && _gesture->grip; }
    void measure();
    void moveTo(Axis& axis, double position);
    void jumpTo(Axis& axis, double position);
    void glideTo(Axis& axis, double target, Milliseconds duration);
    void springBack(Axis& axis);
    void stopGliding();
    void showScrollBar();

    void onTouch(const TouchEvent& event);
    void onWheel(const WheelEvent& event);
    void beginGesture(const Touch& touch);
    /// Both are given the gesture that is being followed.
    void followGesture(Gesture& gesture, const Touch& touch);
    void endGesture(const Gesture& gesture, const Touch& touch);
    void beginDrag(Gesture& gesture, const Touch& touch);
    void fling(Axis& axis, double velocity);
    void countTap(const Touch& touch);

    /// Clips the content, and owns the scrolling tweens so that they can be ended apart from the container's own.
    std::shared_ptr<Sprite> _viewport;
    std::shared_ptr<Sprite> _content;
    std::shared_ptr<Quad> _scrollBar;
    Rectangle _window;
    double _themeScale;
    Axis _horizontal{"horizontalScrollPosition", &Point::x, ScrollPolicy::Off};
    Axis _vertical{"verticalScrollPosition", &Point::y, ScrollPolicy::Auto};
    bool _isBoard = false;
    double _doubleTapAreaSensitivity;
    std::optional<Gesture> _gesture;
    std::optional<Touch> _lastTap;
};

}  // namespace platform
