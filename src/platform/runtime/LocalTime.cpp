#include "platform/runtime/LocalTime.h"

#include <QDateTime>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

std::chrono::minutes zoneOffsetAt(WallTime time) {
    // Each reading looks at the zone file again, and the client library stamps every line that it logs with one, by the
    // thousand on a large notice. An offset changes only on the minute, unless the process is given another zone.
    struct Reading {
        std::chrono::sys_time<std::chrono::minutes> minute;
        std::optional<std::string> zone;
        std::chrono::minutes offset;
    };
    thread_local std::optional<Reading> last;
    const auto minute = std::chrono::floor<std::chrono::minutes>(time);
    const char* zone = std::getenv("TZ");
    const auto isZone = [&](const std::optional<std::string>& known) { return zone ? known == zone : !known; };
    if (!last || last->minute != minute || !isZone(last->zone)) {
        const std::chrono::seconds offset{
            QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count()).offsetFromUtc()};
        last = Reading{minute, zone ? std::optional<std::string>(zone) : std::nullopt,
                       std::chrono::duration_cast<std::chrono::minutes>(offset)};
    }
    return last->offset;
}

std::string formatLocalDate(double millisecondsSinceEpoch) {
    constexpr double START_OF_YEAR_10000 = 253'402'300'800'000;
    if (std::abs(millisecondsSinceEpoch) < START_OF_YEAR_10000) {
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(millisecondsSinceEpoch)).toString().toStdString();
    }
    return "Invalid Date";
}

}  // namespace platform
