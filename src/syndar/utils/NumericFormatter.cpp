/*
 * Builds the texts for clock times, durations and ordinals. The local forms shift the instant by
 * the zone offset and hand it to the UTC forms. Each longer UTC form appends one field to the next
 * shorter one, so a change to the hour and minute text reaches all six.
 */
#include "syndar/utils/NumericFormatter.h"

#include "platform/runtime/LocalTime.h"
#include "syndar/utils/Concatenate.h"

#include <array>
#include <cmath>

namespace syndar {

namespace {

using platform::WallTime;

// Fills up with zeros but never cuts: 5 becomes "05", while 123 at width 2 stays "123". The size
// test also keeps the unsigned subtraction from wrapping round.
std::string padded(auto number, std::size_t width = 2) {
    std::string digits = concatenate(number);
    return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// Floor rounds towards the past, so an instant before the epoch still gives a time counted forward
// from its own midnight.
auto timeOfDay(WallTime date) {
    return std::chrono::hh_mm_ss(date - std::chrono::floor<std::chrono::days>(date));
}

// The result is no longer the true instant; only its UTC reading has a meaning.
WallTime shiftedToLocal(WallTime date) {
    return date + platform::zoneOffsetAt(date);
}

}  // namespace

std::string NumericFormatter::dateToLocalHrMin(WallTime date) {
    return dateToUTCHrMin(shiftedToLocal(date));
}

std::string NumericFormatter::dateToLocalHrMinSec(WallTime date) {
    return dateToUTCHrMinSec(shiftedToLocal(date));
}

std::string NumericFormatter::dateToLocalHrMinSecMs(WallTime date) {
    return dateToUTCHrMinSecMs(shiftedToLocal(date));
}

std::string NumericFormatter::dateToUTCHrMin(WallTime date) {
    const auto time = timeOfDay(date);
    return concatenate(padded(time.hours().count()), ':', padded(time.minutes().count()));
}

std::string NumericFormatter::dateToUTCHrMinSec(WallTime date) {
    return concatenate(dateToUTCHrMin(date), ':', padded(timeOfDay(date).seconds().count()));
}

std::string NumericFormatter::dateToUTCHrMinSecMs(WallTime date) {
    return concatenate(dateToUTCHrMinSec(date), '.', padded(timeOfDay(date).subseconds().count(), 3));
}

std::string NumericFormatter::msToElapsedDayHrMinSec(double milliseconds) {
    // Reals throughout, because the server may send a duration of any size, or none.
    const double seconds = std::trunc(milliseconds / 1000);
    // 90061000 ms are 90061 s, 1501 min, 25 h and 1 day, and the remainders give "1d 01:01:01".
    const double minutes = std::trunc(seconds / 60);
    const double hours = std::trunc(minutes / 60);
    const double days = std::trunc(hours / 24);
    return concatenate(days > 0 ? concatenate(days, "d ") : "", padded(std::fmod(hours, 24)), ':',
                       padded(std::fmod(minutes, 60)), ':', padded(std::fmod(seconds, 60)));
}

std::string NumericFormatter::toOrdinal(std::uint64_t number) {
    constexpr std::array SUFFIXES{"th", "st", "nd", "rd"};
    // The tens digit 1 overrides the last digit: 12 and 111 take "th", but 23 takes "rd".
    const bool isRegular = number % 10 >= SUFFIXES.size() || number % 100 / 10 == 1;
    return concatenate(number, SUFFIXES[isRegular ? 0 : number % 10]);
}

}  // namespace syndar
