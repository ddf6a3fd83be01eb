#pragma once

#include "platform/injection/Injector.h"
#include "platform/injection/Mediator.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace platform {

class Stage;
class StageEvent;

/// Gives a view a fresh mediator each time it reaches the stage, and removes that when the view leaves.
class MediatorMap final : public Owner {
public:
    MediatorMap(Stage& stage, EventDispatcher& bus, Injector& injector);

    /// Applies to views of exactly this class, not to its subclasses, and replaces an earlier mapping.
    template <std::derived_from<DisplayObject> View, std::derived_from<MediatorBase> M>
    void mapView() {
        _factories[typeid(View)] = [this] { return _injector.create<M>(); };
    }

    /// Views that have a mediator keep it until they leave.
    template <class View>
    void unmapView() {
        _factories.erase(typeid(View));
    }

private:
    void createMediator(const StageEvent& event);
    void removeMediator(const StageEvent& event);

    EventDispatcher& _bus;
    Injector& _injector;
    std::map<std::type_index, std::function<std::shared_ptr<MediatorBase>()>> _factories;
    std::map<const DisplayObject*, std::shared_ptr<MediatorBase>> _mediators;
};

}  // namespace platform
