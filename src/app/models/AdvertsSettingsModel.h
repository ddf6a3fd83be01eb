/*
 * Keeps the advert banner's pointer and three flags as plain state, with no link between them:
 * setting one changes none of the others.
 */
#pragma once

#include "app/models/IAdvertsSettingsModel.h"

namespace tessaro {

/// Starts with no banner and no failure.
class AdvertsSettingsModel final : public IAdvertsSettingsModel {
public:
    [[nodiscard]] platform::AdvertBanner* iAdInstance() const override { return _iAdInstance; }
    void setIAdInstance(platform::AdvertBanner* banner) override { _iAdInstance = banner; }

    [[nodiscard]] bool adMobInitialised() const override { return _adMobInitialised; }
    void setAdMobInitialised(bool isInitialised) override { _adMobInitialised = isInitialised; }

    [[nodiscard]] bool isDisplayed() const override { return _isDisplayed; }
    void setIsDisplayed(bool isDisplayed) override { _isDisplayed = isDisplayed; }

    [[nodiscard]] bool hasSetUpFailed() const override { return _hasSetUpFailed; }
    // There is no way back to false, so a failure holds for the life of the model.
    void markSetUpFailed() override { _hasSetUpFailed = true; }

private:
    // Not owned: the model never deletes it, so the banner must outlive its use here or be
    // replaced by null.
    platform::AdvertBanner* _iAdInstance = nullptr;
    bool _adMobInitialised = false;
    bool _isDisplayed = false;
    bool _hasSetUpFailed = false;
};

}  // namespace tessaro
