#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform {
namespace {

constexpr EventType<Event> PING{"ping"};

struct Listener : Owner {
    void hear() { ++heard; }
    void hearTwice(const Event&) { heard += 2; }

    int heard = 0;
};

class EventDispatcherTest : public testing::Test {
protected:
    void note(EventDispatcher& source, char mark, int priority = 0) {
        source.addEventListener(PING, &owner, [this, mark] { order += mark; }, priority);
    }

    EventDispatcher dispatcher;
    Owner owner;
    std::string order;
};

TEST_F(EventDispatcherTest, DeliversByPriorityThenByRegistration) {
    note(dispatcher, 'a');
    note(dispatcher, 'b', 1);
    note(dispatcher, 'c', -1);
    note(dispatcher, 'd');
    note(dispatcher, 'e', 1);
    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(order, "beadc");
}

TEST_F(EventDispatcherTest, KeysListenersByOwnerAndFunction) {
    Listener first;
    Listener second;
    for (Listener* listener : {&first, &first, &second}) {
        dispatcher.addEventListener(PING, listener, &Listener::hear);
        dispatcher.addEventListener(PING, listener, &Listener::hearTwice);
    }
    dispatcher.removeEventListener(PING, &second, &Listener::hear);
    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(first.heard, 3);
    EXPECT_EQ(second.heard, 2);
}

TEST_F(EventDispatcherTest, SkipsListenersAddedRemovedOrDestroyedDuringADelivery) {
    auto destroyed = std::make_unique<Listener>();
    Listener removed;
    Listener added;
    dispatcher.addEventListener(PING, &owner, [&] {
        destroyed.reset();
        dispatcher.removeEventListeners(&removed);
        dispatcher.addEventListener(PING, &added, &Listener::hear);
    });
    dispatcher.addEventListener(PING, destroyed.get(), &Listener::hear);
    dispatcher.addEventListener(PING, &removed, &Listener::hear);

    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(removed.heard + added.heard, 0);
    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(added.heard, 1);
}

TEST_F(EventDispatcherTest, AListenerMayDestroyItsDispatcherAndItsOwner) {
    auto source = std::make_shared<EventDispatcher>();
    auto listener = std::make_shared<Listener>();
    const std::weak_ptr<Owner> watchedSource = source;
    const std::weak_ptr<Owner> watchedListener = listener;
    source->addEventListener(PING, listener.get(), [&] {
        source.reset();
        listener.reset();
        EXPECT_FALSE(watchedSource.expired() || watchedListener.expired());
    });
    note(*source, 'a');

    source->dispatchEvent(Event(PING));
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(watchedSource.expired() && watchedListener.expired());
}

TEST_F(EventDispatcherTest, StoppingARelayedEventStopsOnlyTheRelay) {
    EventDispatcher bus;
    bus.addEventListener(PING, &owner, [](const Event& event) { event.stopImmediatePropagation(); });
    note(bus, 'a');
    dispatcher.addEventListener(PING, &bus, &EventDispatcher::dispatchEvent);
    note(dispatcher, 'b');
    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(order, "b");
}

TEST_F(EventDispatcherTest, CancellingEndsEarlierListenersOnly) {
    Subscription subscription = dispatcher.subscribe(PING, [this] { order += 's'; });
    note(dispatcher, 'a');
    owner.cancelCallbacks();
    subscription.cancel();
    EXPECT_FALSE(dispatcher.hasEventListener(PING));

    note(dispatcher, 'b');
    dispatcher.dispatchEvent(Event(PING));
    EXPECT_EQ(order, "b");
}

}  // namespace
}  // namespace platform
