/*
 * Prepares the advert extension on the initialise event, and on other events tells the metrics
 * that no advert takes space. A failed set-up is recorded in the adverts model, and from then on
 * execute returns at once.
 */
#include "app/commands/AdvertisementCommandAndroidOnly.h"

#include "platform/extensions/AdvertExtension.h"
#include "platform/runtime/Trace.h"

#include <exception>

namespace tessaro {

void AdvertisementCommandAndroidOnly::execute(const AdvertisementEvent& event) {
    if (_adverts.hasSetUpFailed()) {
        return;
    }
    if (event.type() != AdvertisementEvent::INITIALISE_ADVERT_ENVIRONMENT) {
        _metrics.updateForAdverts(false);
    } else if (!setUp()) {
        _adverts.markSetUpFailed();
    }
}

// A missing extension and a caught exception both give false; only the exception leaves a trace.
bool AdvertisementCommandAndroidOnly::setUp() {
    if (_extensions.adverts == nullptr) {
        return false;
    }
    try {
        _extensions.adverts->setUnitID(_settings.adMobPublisherCode);
        _extensions.adverts->setLiveMode();
        return true;
    } catch (const std::exception& error) {
        platform::trace(std::string("Adverts could not be set up: ") + error.what());
        return false;
    }
}

}  // namespace tessaro
