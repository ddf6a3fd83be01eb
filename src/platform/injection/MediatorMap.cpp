/*
 * Keeps a mediator for each mapped view on the stage. Arrival looks up the object's own class
 * among the factories, gives the new mediator its bus and view, and only then registers it;
 * departure undoes this.
 */
#include "platform/injection/MediatorMap.h"

#include "platform/display/Stage.h"

namespace platform {

MediatorMap::MediatorMap(Stage& stage, EventDispatcher& bus, Injector& injector) : _bus(bus), _injector(injector) {
    stage.addEventListener(StageEvent::OBJECT_ARRIVED, this, &MediatorMap::createMediator);
    stage.addEventListener(StageEvent::OBJECT_LEFT, this, &MediatorMap::removeMediator);
}

void MediatorMap::createMediator(const StageEvent& event) {
    // A view that came back while it was being told of its departure still has its last mediator.
    removeMediator(event);

    const auto factory = _factories.find(typeid(event.object));
    if (factory == _factories.end()) {
        return;
    }
    const auto mediator = factory->second();
    mediator->_bus = &_bus;
    mediator->_view = sharedFrom(&event.object);
    _mediators[&event.object] = mediator;
    mediator->onRegister();
}

void MediatorMap::removeMediator(const StageEvent& event) {
    // Taking the entry out before onRemove means a nested removal of the same view finds nothing,
    // while the entry keeps the mediator alive.
    if (const auto entry = _mediators.extract(&event.object)) {
        entry.mapped()->onRemove();
        entry.mapped()->cancelCallbacks();
    }
}

}  // namespace platform
