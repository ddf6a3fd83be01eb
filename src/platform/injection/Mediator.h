#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

/// What every mediator can do from `onRegister` on. None of it is available in a constructor.
///
/// A listener is a member function of the mediator or any other function, and takes the event or nothing. All
/// listeners and timers end after `onRemove`.
class MediatorBase : public Owner {
public:
    /// The view has reached the stage, and has not yet been told.
    virtual void onRegister() {}

    /// The view has left the stage.
    virtual void onRemove() {}

protected:
    [[nodiscard]] EventDispatcher& eventBus() const { return *_bus; }

    /// Sends an event on the bus.
    void dispatch(const Event& event) const { _bus->dispatchEvent(event); }

    /// The view as the class that the mediator was mapped to, or a base of it. The mediator keeps it alive.
    template <std::derived_from<DisplayObject> View>
    [[nodiscard]] View& viewAs() const {
        return dynamic_cast<View&>(*_view);
    }

    template <class E, class Listener>
    void addViewListener(EventType<E> type, Listener listener) {
        listen(*_view, type, std::move(listener), 0);
    }

    /// Listens on the bus. Commands run at priority 0.
    template <class E, class Listener>
    void addContextListener(EventType<E> type, Listener listener, int priority = 0) {
        listen(*_bus, type, std::move(listener), priority);
    }

    template <class E, class Method>
    void removeViewListener(EventType<E> type, Method method) {
        _view->removeEventListener(type, this, method);
    }

    template <class E, class Method>
    void removeContextListener(EventType<E> type, Method method) {
        _bus->removeEventListener(type, this, method);
    }

private:
    friend class MediatorMap;

    template <class E, class Signature, class Self>
    void listen(EventDispatcher& source, EventType<E> type, Signature Self::* method, int priority) {
        source.addEventListener(type, static_cast<Self*>(this), method, priority);
    }

    template <class E, class Function>
    void listen(EventDispatcher& source, EventType<E> type, Function function, int priority) {
        source.addEventListener(type, this, std::move(function), priority);
    }

    EventDispatcher* _bus = nullptr;
    std::shared_ptr<DisplayObject> _view;
};

/// Stands between one view and the bus while the view is on the stage. It hears what the view sends with
/// `dispatchEvent`, and is built by the injector, which supplies its constructor's references.
template <class View>
class Mediator : public MediatorBase {
protected:
    [[nodiscard]] View& view() const { return viewAs<View>(); }
};

}  // namespace platform
