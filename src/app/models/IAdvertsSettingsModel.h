#pragma once

#include "platform/extensions/AdvertExtension.h"

namespace tessaro {

/// The state of the advert banner, which is set up but never shown.
class IAdvertsSettingsModel {
public:
    virtual ~IAdvertsSettingsModel() = default;

    [[nodiscard]] virtual platform::AdvertBanner* iAdInstance() const = 0;
    virtual void setIAdInstance(platform::AdvertBanner* banner) = 0;

    [[nodiscard]] virtual bool adMobInitialised() const = 0;
    virtual void setAdMobInitialised(bool isInitialised) = 0;

    [[nodiscard]] virtual bool isDisplayed() const = 0;
    virtual void setIsDisplayed(bool isDisplayed) = 0;

    /// Once the set-up has failed, every advert event of the run is ignored.
    [[nodiscard]] virtual bool hasSetUpFailed() const = 0;
    virtual void markSetUpFailed() = 0;
};

}  // namespace tessaro
