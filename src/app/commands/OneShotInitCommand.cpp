/*
 * Initialises the services and screen metrics before dispatching the background and advert events,
 * so that listeners find the metrics ready. Main's sizes must be set by then.
 */
#include "app/commands/OneShotInitCommand.h"

#include "app/Main.h"
#include "app/events/AdvertisementEvent.h"
#include "app/events/BackgroundColourEvent.h"

namespace tessaro {

void OneShotInitCommand::execute(const platform::Event& /*event*/) {
    _services.init(_injector);
    _metrics.init(Main::fullScreenWidth, Main::stageWidth, Main::fullScreenHeight, Main::stageHeight);
    dispatch(BackgroundColourEvent(BackgroundColourEvent::DRAW_BACKGROUND));
    dispatch(AdvertisementEvent(AdvertisementEvent::INITIALISE_ADVERT_ENVIRONMENT));
}

}  // namespace tessaro
