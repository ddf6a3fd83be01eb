/*
 * Binds the bus, the maps and the stage's services by reference, so that whatever the injector
 * builds can ask for them, and relays three stage events to the bus.
 */
#include "platform/injection/Context.h"

#include "platform/display/Stage.h"
#include "platform/runtime/LinkOpener.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SoundPlayer.h"

namespace platform {

Context::Context(Sprite& contextView) : _commandMap(_bus, _injector), _mediatorMap(Stage::current(), _bus, _injector) {
    Stage& stage = Stage::current();
    _injector.mapValue<EventDispatcher>(_bus);
    _injector.mapValue<Injector>(_injector);
    _injector.mapValue<CommandMap>(_commandMap);
    _injector.mapValue<MediatorMap>(_mediatorMap);
    _injector.mapValue<Sprite>(contextView);
    _injector.mapValue<Stage>(stage);
    _injector.mapValue<Scheduler>(stage.scheduler());
    _injector.mapValue<Random>(stage.random());
    _injector.mapValue<SoundPlayer>(stage.sounds());
    _injector.mapValue<LinkOpener>(stage.links());

    // The context is the owner, so the relay ends with it while the stage lives on.
    for (const auto type : {Stage::ACTIVATE, Stage::DEACTIVATE, Stage::BACK_KEY}) {
        stage.addEventListener(type, this, [this](const Event& event) { _bus.dispatchEvent(event); });
    }
}

// Delivery is synchronous and nothing is queued, so a listener mapped later misses this event.
void Context::startup() {
    _bus.dispatchEvent(Event(STARTUP_COMPLETE));
}

}  // namespace platform
