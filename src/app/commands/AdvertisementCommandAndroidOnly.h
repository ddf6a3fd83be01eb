#pragma once

#include "app/events/AdvertisementEvent.h"
#include "app/models/IAdvertsSettingsModel.h"
#include "app/models/IScaleFactorModel.h"
#include "app/settings/Settings.h"
#include "platform/extensions/Extensions.h"
#include "platform/injection/Command.h"

namespace tessaro {

/// Sets the advert environment up. No banner is ever shown, so every other request frees its space.
class AdvertisementCommandAndroidOnly final : public platform::Command<AdvertisementEvent> {
public:
    AdvertisementCommandAndroidOnly(IAdvertsSettingsModel& adverts, IScaleFactorModel& metrics,
                                    const platform::Extensions& extensions, const Settings& settings)
        : _adverts(adverts), _metrics(metrics), _extensions(extensions), _settings(settings) {}

    void execute(const AdvertisementEvent& event) override;

private:
    [[nodiscard]] bool setUp();

    IAdvertsSettingsModel& _adverts;
    IScaleFactorModel& _metrics;
    const platform::Extensions& _extensions;
    const Settings& _settings;
};

}  // namespace tessaro
