#pragma once

#include <string_view>

namespace platform {

/// A banner on the screen. Only the extension knows what it is made of.
class AdvertBanner;

/// The device's advert facility. Any call may throw.
class AdvertExtension {
public:
    virtual ~AdvertExtension() = default;

    virtual void setUnitID(std::string_view id) = 0;

    /// Leaves the test mode that the facility starts in.
    virtual void setLiveMode() = 0;
};

}  // namespace platform
