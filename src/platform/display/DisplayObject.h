#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class RunningTween;
class Sprite;
class Stage;

/// A rectangle of an object's look: a texture stretched over `area`.
struct Patch {
    Rectangle area;
    Texture texture;
};

/// Anything in the display tree. Objects are made with `std::make_shared`, and a container shares in its children.
/// All of it may be used in a constructor, adding children, tweens and delays included.
class DisplayObject : public EventDispatcher {
public:
    /// Sent to an object on each arrival, after its mediator has been made and before its children are told.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};

    /// Sent to an object that has just left the stage, before its mediator is removed.
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    ~DisplayObject() override;

    /// Takes the object off its parent and ends its tweens, its delays, what it listens to and what listens to it. It
    /// may run twice. An override calls this last, since the parent may have been the object's only holder.
    virtual void dispose();

    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Placement. An object that is not scaled or rotated is drawn on the nearest whole pixel.

    [[nodiscard]] double x() const { return _position.x; }
    [[nodiscard]] double y() const { return _position.y; }
    [[nodiscard]] Point position() const { return _position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    [[nodiscard]] double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// The object's own point that lies at its position, and that it scales and turns about.
    [[nodiscard]] Point pivot() const { return _pivot; }
    void setPivot(Point pivot);

    /// The size of `bounds`. Setting it scales the object, except for those that have a size of their own.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// What the object covers, in its own coordinates, in its parent's, and in those of any object of the same tree.
    [[nodiscard]] virtual Rectangle localBounds() const = 0;
    [[nodiscard]] Rectangle bounds() const;
    [[nodiscard]] Rectangle boundsIn(const DisplayObject& space) const;

    /// From the object's own coordinates to its parent's, and to the stage's.
    [[nodiscard]] Matrix transform() const;
    [[nodiscard]] Matrix globalTransform() const;
    [[nodiscard]] Point localToGlobal(Point point) const;
    [[nodiscard]] Point globalToLocal(Point point) const;

    // Look and touch.

    /// Held within 0 and 1.
    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// An object that is hidden or untouchable lets touches through, with all that it holds. Alpha does not matter.
    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// The topmost object that takes a touch at `point`, given in this object's coordinates; or null.
    [[nodiscard]] virtual DisplayObject* hitTest(Point point);

    /// What the object itself draws, in its own coordinates. Asked for only when it comes into view or has changed.
    [[nodiscard]] virtual std::vector<Patch> patches() const { return {}; }

    /// Stands for what `patches` gives at present. No two looks of any objects have the same.
    [[nodiscard]] std::uint64_t lookId() const { return _lookId; }

    // The tree.

    [[nodiscard]] Sprite* parent() const { return _parent; }

    /// Null for an object that is no container.
    [[nodiscard]] virtual const Sprite* asSprite() const { return nullptr; }

    /// Null while the object is not on the stage.
    [[nodiscard]] Stage* stage() const;

    /// Whether this object is `other` or lies anywhere inside it.
    [[nodiscard]] bool isWithin(const DisplayObject& other) const;

    /// Changes nothing without a parent. Destroys an object that nothing else holds.
    void removeFromParent();

    /// Sends `event` to this object and then to each of its containers, until a listener stops it.
    void bubbleEvent(const Event& event);

    // Time. Tweens and delays run on the current stage's clock, on or off the stage, and end with the object.

    /// A new tween of a property replaces the old one, together with its completion.
    void tween(Milliseconds duration, Tween tween);
    void tween(Milliseconds duration, TweenedValue value, Tween tween = {});

    /// Stops the object's tweens where they are, without their completions.
    void killTweens();

    /// Takes the object's tweens to their ends at once, with their completions.
    void finishTweens();

    [[nodiscard]] bool isTweening() const { return !_tweens.empty(); }

    /// Calls `function` once, unless the object has been disposed or destroyed by then.
    Timer after(Milliseconds delay, std::function<void()> function);

protected:
    DisplayObject();

    /// Tells the stage that `patches` would now give something else.
    void lookChanged();

    /// Sets a property that bears on how the tree is drawn.
    template <class T>
    void change(T& property, const T& value) {
        if (property != value) {
            property = value;
            requestFrame();
        }
    }

    /// Sets a property that bears on `patches`.
    template <class T>
    void changeLook(T& property, const T& value) {
        if (property != value) {
            property = value;
            lookChanged();
        }
    }

private:
    friend class RunningTween;
    friend class Sprite;
    friend class Stage;
    friend class TouchRouter;

    void requestFrame() const;
    virtual void announceArrival();
    virtual void announceDeparture();

    std::string _name;
    Point _position;
    Point _pivot;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;

    /// Whether the last notice was of an arrival. It trails `stage()` while notices are going round.
    bool _hasArrived = false;

    std::uint64_t _lookId;
    Sprite* _parent = nullptr;
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

}  // namespace platform
