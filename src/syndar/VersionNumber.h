#pragma once

#include <string>
#include <string_view>

namespace syndar {

/// The version of a program or of the protocol. A part that is not set is -1.
struct VersionNumber {
    /// Reads "major.minor.revision" or "major.minor.revision.build". A part that is no number reads as 0.
    [[nodiscard]] static VersionNumber fromVersionString(std::string_view text);

    /// "2.0.1.1271"
    [[nodiscard]] std::string toString() const;
    /// "2.0.1 (Build 1271)"
    [[nodiscard]] std::string toStringVerbose() const;

    friend bool operator==(const VersionNumber&, const VersionNumber&) = default;

    int major = -1;
    int minor = -1;
    int revision = -1;
    int build = -1;
};

}  // namespace syndar
