/*
 * Shows the time left in a turn and counts it down with a repeating timer. `_currentTime` keeps
 * the unrounded value, and rounding happens only for the text and the tick. Setting a time does
 * not start the countdown: `restart` does, and after `stop` it no longer can.
 */
#include "app/views/game/TurnClock.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/Stage.h"
#include "platform/runtime/SoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaro {

namespace {

constexpr auto TICK_SOUND = "SFX_Timer";
constexpr std::chrono::seconds STEP{1};
constexpr int TICKING_SECONDS = 10;
constexpr int SECONDS_PER_MINUTE = 60;
/// From the icon's left edge to the text's, in icon widths.
constexpr double ICON_LEAD = 1.25;
/// The text's box, as a multiple of the widest time of a turn.
constexpr auto WIDEST_TIME = "00:00";
constexpr double TEXT_ROOM = 1.1;

/// Halves round upwards. Whatever number the server has sent, the result is an `int` of 0 or more.
int wholeSeconds(TurnClock::TimeLeft time) {
    // 9,500 ms gives 10 seconds and 9,499 ms gives 9.
    const double seconds = std::floor(time / STEP + 0.5);
    // The cap comes before the cast, since casting a double beyond the range of `int` is
    // undefined. NaN fails the comparison and gives 0.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

std::string twoDigits(int number) {
    // Larger numbers keep all their digits, so 6,000 seconds read "100:00".
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

TurnClock::TurnClock(const IUITextureFactory& uiFactory, double width, double height, double fontSize, TimeLeft time)
    : _text(makeGameText(width, height, {}, fontSize)) {
    // The measurement below relies on this: `right()` would include the blank lead of a centred
    // text.
    _text->setHAlign(platform::HAlign::Left);
    _text->setAutoScale(true);
    // Only there to be measured; `setTime` replaces it at the end.
    _text->setText(WIDEST_TIME);
    _text->setWidth(std::min(width, TEXT_ROOM * _text->textBounds().right()));
    addChild(_text);

    const auto icon = uiFactory.getImage(IUITextureFactory::CLOCK_ICON);
    // Left of the origin: an icon 40 wide starts at -50, which leaves a gap of 10.
    icon->setPosition(-ICON_LEAD * icon->width(), (height - icon->height()) / 2);
    addChild(icon);

    setTouchable(false);
    setTime(time);
}

std::string TurnClock::formatTime(TimeLeft time) {
    const int seconds = wholeSeconds(time);
    return twoDigits(seconds / SECONDS_PER_MINUTE) + ':' + twoDigits(seconds % SECONDS_PER_MINUTE);
}

void TurnClock::setTime(TimeLeft time) {
    _currentTime = time;
    _text->setText(formatTime(time));
}

void TurnClock::updateTime(TimeLeft time) {
    setTime(time);
    const int seconds = wholeSeconds(time);
    // Ticks from 10 down to 1, but not at 0.
    if (!_isStopped && seconds > 0 && seconds <= TICKING_SECONDS) {
        platform::Stage::current().sounds().play(TICK_SOUND);
    }
}

void TurnClock::restart() {
    _timer.cancel();
    if (!_isStopped) {
        // Reads `_currentTime` at each beat, so a time set in between is counted on from. The
        // timer does not end at zero; the value goes negative while the text stays at "00:00".
        _timer = platform::Stage::current().scheduler().every(STEP, this, [this] { updateTime(_currentTime - STEP); });
    }
}

void TurnClock::stop() {
    _isStopped = true;
    _timer.cancel();
}

}  // namespace tessaro
