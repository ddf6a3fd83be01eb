/*
 * Converts versions from and to text, leaving the build out when it is -1.
 */
#include "syndar/VersionNumber.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "syndar/utils/Concatenate.h"

namespace syndar {

VersionNumber VersionNumber::fromVersionString(std::string_view text) {
    const auto parts = platform::split(text, ".");
    const auto part = [&](std::size_t index) {
        return index < parts.size() ? platform::readLeadingInt(parts[index]).value_or(0) : 0;
    };
    // "2.0" gives 2, 0, 0 and build -1. The build is read only from exactly four parts, so a fifth
    // part discards it too.
    return {part(0), part(1), part(2), parts.size() == 4 ? part(3) : -1};
}

std::string VersionNumber::toString() const {
    return concatenate(major, '.', minor, '.', revision, build == -1 ? "" : concatenate('.', build));
}

std::string VersionNumber::toStringVerbose() const {
    return concatenate(VersionNumber{major, minor, revision}, build == -1 ? "" : concatenate(" (Build ", build, ')'));
}

}  // namespace syndar
