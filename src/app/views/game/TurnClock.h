#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <chrono>
#include <string>

namespace tessaro {

class IUITextureFactory;

/// The time left in a turn, beside a clock icon. It counts down once a second and ticks through the last ten; ending
/// the turn is the server's business.
class TurnClock final : public platform::Sprite {
public:
    /// Milliseconds as the game record has them: any number, also a negative one.
    using TimeLeft = std::chrono::duration<double, std::milli>;

    /// The size of the text's box is in screen pixels; it is narrower where the widest time needs less. The icon stands
    /// to its left.
    TurnClock(const IUITextureFactory& uiFactory, double width, double height, double fontSize, TimeLeft time);

    /// Of the text's box, whose left edge is the clock's origin.
    [[nodiscard]] double textWidth() const { return _text->width(); }

    /// Minutes and seconds, to the nearest second and never below "00:00".
    [[nodiscard]] static std::string formatTime(TimeLeft time);

    /// Shows the time, silently.
    void setTime(TimeLeft time);
    /// Shows the time, and ticks if it lies within the last ten seconds.
    void updateTime(TimeLeft time);

    /// The next second is taken off one second from now.
    void restart();
    /// For good: from now on it neither runs nor ticks.
    void stop();

private:
    std::shared_ptr<platform::TextField> _text;
    TimeLeft _currentTime{0};
    platform::Timer _timer;
    bool _isStopped = false;
};

}  // namespace tessaro
