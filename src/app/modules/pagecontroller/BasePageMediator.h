#pragma once

#include "platform/injection/Mediator.h"

namespace tessaro {

/// Relays a page's navigation events to the bus, and tears the page down when the next one is asked for. Any other view
/// that is given this mediator goes at the next page change too.
class BasePageMediator : public platform::MediatorBase {
public:
    /// An override calls this too.
    void onRegister() override;

protected:
    /// Sends an event of the view on the bus, unchanged.
    void passOnEvent(const platform::Event& event) { dispatch(event); }

    /// Passes on the view's events of these types. Asking again for a type changes nothing.
    template <class... Events>
    void relay(platform::EventType<Events>... types) {
        (addViewListener(types, &BasePageMediator::passOnEvent), ...);
    }

    /// For a subclass that handles the type itself.
    template <class E>
    void stopRelaying(platform::EventType<E> type) {
        removeViewListener(type, &BasePageMediator::passOnEvent);
    }

    /// Destroys and removes the view, which also ends this mediator.
    void handleDestroyPage();
};

/// A `BasePageMediator` that knows the class of its view.
template <class View>
class PageMediator : public BasePageMediator {
protected:
    [[nodiscard]] View& view() const { return viewAs<View>(); }
};

}  // namespace tessaro
