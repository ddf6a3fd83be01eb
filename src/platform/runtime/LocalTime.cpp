#include "platform/runtime/LocalTime.h"

#include <QDateTime>

#include <cmath>

namespace platform {

std::chrono::minutes zoneOffsetAt(WallTime time) {
    const std::chrono::seconds offset{QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count()).offsetFromUtc()};
    return std::chrono::duration_cast<std::chrono::minutes>(offset);
}

std::string formatLocalDate(double millisecondsSinceEpoch) {
    constexpr double START_OF_YEAR_10000 = 253'402'300'800'000;
    if (std::abs(millisecondsSinceEpoch) < START_OF_YEAR_10000) {
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(millisecondsSinceEpoch)).toString().toStdString();
    }
    return "Invalid Date";
}

}  // namespace platform
