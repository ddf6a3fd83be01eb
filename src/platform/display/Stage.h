#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <memory>
#include <string_view>

namespace platform {

class LinkOpener;
class Random;
class Scheduler;
class SoundPlayer;
class StageWindow;
class TouchRouter;

/// Tells the stage's listeners of an object anywhere in its tree.
class StageEvent final : public Event {
public:
    /// Before the object's own `ADDED_TO_STAGE`.
    static constexpr EventType<StageEvent> OBJECT_ARRIVED{"stageObjectArrived"};

    /// After the object's own `REMOVED_FROM_STAGE`.
    static constexpr EventType<StageEvent> OBJECT_LEFT{"stageObjectLeft"};

    StageEvent(EventType<StageEvent> type, DisplayObject& object) : Event(type), object(object) {}

    DisplayObject& object;
};

/// The root of the display tree, shown in a window of fixed size. It counts device pixels, and draws a frame only
/// after something has changed.
///
/// There is one stage at a time. Views reach time, chance, sound and the browser through it.
class Stage final : public Sprite {
public:
    /// The window has been restored, or minimised. Keyboard focus has no bearing on either.
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};

    /// The device's back key, or Escape.
    static constexpr EventType<Event> BACK_KEY{"backKey"};

    /// All of them outlive the stage.
    struct Services {
        Scheduler& scheduler;
        Random& random;
        SoundPlayer& sounds;
        LinkOpener& links;
    };

    /// Opens the window. `windowSize` is in the desktop's logical pixels.
    Stage(PixelSize windowSize, const Services& services, std::string_view title = {});
    ~Stage() override;

    /// Throws `std::logic_error` if there is none.
    [[nodiscard]] static Stage& current();

    /// The room that the screen has for a window, in logical pixels.
    [[nodiscard]] static PixelSize availableScreenSize();

    /// In device pixels.
    [[nodiscard]] int stageWidth() const { return _size.width; }
    [[nodiscard]] int stageHeight() const { return _size.height; }
    [[nodiscard]] Rectangle area() const;

    [[nodiscard]] Scheduler& scheduler() const { return _services.scheduler; }
    [[nodiscard]] Random& random() const { return _services.random; }
    [[nodiscard]] SoundPlayer& sounds() const { return _services.sounds; }
    [[nodiscard]] LinkOpener& links() const { return _services.links; }

    [[nodiscard]] const Theme& theme() const { return _theme; }
    void setTheme(const Theme& theme) { _theme = theme; }

    /// Makes `container` the target of the touch in progress, which began inside it. What lies between the old target
    /// and the container hears `TouchPhase::Cancelled`.
    void takeOverTouch(DisplayObject& container);

    /// For the platform's own controls.
    [[nodiscard]] StageWindow& window() const { return *_window; }

private:
    friend class DisplayObject;

    static void forgetArrivals(const Sprite& sprite);

    static Stage* _current;

    Services _services;
    std::unique_ptr<TouchRouter> _touches;
    std::unique_ptr<StageWindow> _window;
    PixelSize _size;
    Theme _theme;
};

}  // namespace platform
