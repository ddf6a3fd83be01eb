/*
 * Runs the page, loading and disconnection views with their mediators on a bare context and stage,
 * while the test plays the rest of the app. The fixture maps each view to its mediator before a
 * test shows it, which ties the shown view to the bus. The tests then send bus events or tap
 * buttons and check what is left on the stage. The clock is advanced by hand, so fades and delays
 * give exact values.
 */
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/mediators/DisconnectionPanelMediator.h"
#include "app/mediators/LoadingPanelMediator.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/DisconnectionPanel.h"
#include "app/views/FirstTimeLoadingPage.h"
#include "app/views/LoadingIcon.h"
#include "platform/injection/Context.h"
#include "support/app/ViewFixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tessaro {
namespace {

using namespace std::chrono_literals;

// A page that counts its arrivals on the stage and its destructions. It still calls the base
// destroy, so it is taken down like any other page.
struct CountingPage : TessaroPage {
    CountingPage() : TessaroPage(1, 640, 960) {}

    void addedToStage() override { ++builds; }
    void destroy() override {
        ++destructions;
        TessaroPage::destroy();
    }

    int builds = 0;
    int destructions = 0;
};

class Mediated : public testing::Test, public support::ViewFixture, public platform::Owner {
protected:
    Mediated() {
        context.mediatorMap().mapView<CountingPage, BasePageMediator>();
        context.mediatorMap().mapView<FirstTimeLoadingPage, BasePageMediator>();
        context.mediatorMap().mapView<LoadingPanel, LoadingPanelMediator>();
        context.mediatorMap().mapView<DisconnectionPanel, DisconnectionPanelMediator>();
        // Every START asks for another panel, as the app would, so keeping it to one is left to
        // the mediator.
        bus.addEventListener(LoadingStatusEvent::START, this,
                             [this] { show<LoadingPanel>(scale(), stageWidth(), stageHeight(), uiFactory(), false); });
    }

    // Waits a second before it returns, so the tests work with a panel that has had time to
    // appear. A dim of -1 leaves the choice to the panel.
    std::shared_ptr<DisconnectionPanel> showDisconnection(bool hasButton = true, bool reconnects = true, int dim = -1) {
        auto panel = show<DisconnectionPanel>(scale(), stageWidth(), stageHeight(), false, uiFactory(), hasButton,
                                              "Offline", reconnects, dim);
        advance(1s);
        return panel;
    }

    // Only the old page's end is announced; no new page follows, so an empty stage means that
    // everything went.
    void changePage() { bus.dispatchEvent(PageEvent(PageEvent::DESTROY_PAGE)); }

    // The bus below is a reference into this context, so the context has to be declared, and thus
    // built, first.
    platform::Context context{stage};
    platform::EventDispatcher& bus = context.eventBus();
};

TEST_F(Mediated, PageIsBuiltOnceAndDestroyedOnce) {
    const auto page = show<CountingPage>();
    // Adding the same page again must not build it a second time.
    stage.addChild(page);
    EXPECT_EQ(page->builds, 1);

    changePage();
    // The second change finds the page already gone and must not destroy it again.
    changePage();
    EXPECT_EQ(page->destructions, 1);
    EXPECT_EQ(stage.numChildren(), 0U);
}

TEST_F(Mediated, PageEventsReachTheBusWholeAndMayDestroyTheirSender) {
    std::string route;
    bus.addEventListener(RouteEvent::START_ROUTE, this, [&route](const RouteEvent& event) { route = event.routeName; });
    bus.addEventListener(PageEvent::CREDITS_PAGE, this, [this] { changePage(); });
    // A weak pointer keeps the page from living on through the test, so it expires as soon as the
    // stage and the mediator let go.
    const std::weak_ptr page = show<FirstTimeLoadingPage>(scale(), stageWidth(), stageHeight(), uiFactory());

    // The route name is a field of the derived event, so reading it on the bus shows that the
    // event was not cut down to its base.
    stage.children().back()->dispatchEvent(RouteEvent(RouteEvent::START_ROUTE, PageEvent::STATS_ROUTE));
    EXPECT_EQ(route, "statsRoute");
    // The bus listener destroys the page while the page is still sending this event.
    stage.children().back()->dispatchEvent(PageEvent(PageEvent::CREDITS_PAGE));
    EXPECT_TRUE(page.expired());
}

TEST_F(Mediated, OneDialOutlastsPageChangesUntilTheWaitEnds) {
    for (const auto end : {LoadingStatusEvent::COMPLETE, LoadingStatusEvent::FAILED}) {
        bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
        bus.dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
        changePage();
        // Two starts and a page change still leave exactly one panel, which also catches touches
        // in the corner.
        EXPECT_EQ(findAll<LoadingPanel>().size(), 1U);
        EXPECT_NE(stage.hitTest({1, 1}), nullptr);

        bus.dispatchEvent(LoadingStatusEvent(end));
        EXPECT_EQ(stage.numChildren(), 0U);
        // An idle scheduler shows that the wheel left no timer running.
        EXPECT_TRUE(scheduler.isIdle());
    }
}

TEST_F(Mediated, WheelFadesInAndTurnsAfreshOnEachArrival) {
    const auto wheel = std::make_shared<LoadingIcon>(uiFactory());
    const double height = wheel->height();
    // The second round adds the same wheel at full alpha, so 0.4 and a turn of 60 degrees after
    // 100 ms prove that both began again from zero.
    for (int arrival = 0; arrival < 2; ++arrival) {
        stage.addChild(wheel);
        advance(100ms);
        EXPECT_DOUBLE_EQ(wheel->alpha(), 0.4);
        EXPECT_DOUBLE_EQ(uiFactory().getLoadingVisual()->rotation(), std::numbers::pi / 3);
        // The turning picture must not change the size that the wheel reports.
        EXPECT_EQ(wheel->height(), height);
        advance(1s);
        EXPECT_EQ(wheel->alpha(), 1);
    }
}

TEST_F(Mediated, WheelsShareOnePictureWithoutHarmingIt) {
    const auto visual = uiFactory().getLoadingVisual();
    const auto first = show<LoadingIcon>(uiFactory());
    const auto second = show<LoadingIcon>(uiFactory());
    advance(1s);
    // A display object has one parent at a time, so the wheel shown last holds the picture.
    EXPECT_EQ(visual->parent(), second.get());

    // Once the second wheel is gone the first takes the picture back, and the picture must still
    // have its own child.
    second->dispose();
    advance(50ms);
    EXPECT_EQ(visual->parent(), first.get());
    EXPECT_EQ(visual->numChildren(), 1U);
}

TEST_F(Mediated, ReconnectHidesThePanelUntilThereIsNews) {
    int requests = 0;
    bus.addEventListener(ConnectionServiceEvent::RECONNECT, this, [&requests] { ++requests; });
    // Each of these four events must end a panel that is waiting for a connection.
    const std::function<void()> news[] = {
        [this] { bus.dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_ESTABLISHED)); },
        [this] { bus.dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::CONNECTION_HAS_FAILED)); },
        [this] { bus.dispatchEvent(DisconnectionPanelEvent(DisconnectionPanelEvent::REMOVE_PANEL)); },
        [this] { changePage(); },
    };
    for (const auto& send : news) {
        const auto panel = showDisconnection();
        tap("Reconnect");
        settle();
        // The text is hidden but the panel stays on the stage, still listening for the outcome.
        EXPECT_FALSE(shows("Offline"));
        EXPECT_TRUE(panel->isAdded());
        send();
        EXPECT_FALSE(panel->isAdded());
    }
    EXPECT_EQ(requests, 4);
}

TEST_F(Mediated, ReconnectThatFailsAtOnceLeavesOnlyTheNewPanel) {
    const ConnectionServiceEvent failure(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    // The failure is sent from inside the RECONNECT event, so the old panel hears it before its
    // own tap has been dealt with.
    bus.addEventListener(ConnectionServiceEvent::RECONNECT, this, [&] { bus.dispatchEvent(failure); });
    bus.addEventListener(ConnectionServiceEvent::CONNECTION_HAS_FAILED, this, [this] {
        show<DisconnectionPanel>(scale(), stageWidth(), stageHeight(), false, uiFactory());
    });
    showDisconnection();
    tap("Reconnect");
    settle();
    EXPECT_EQ(stage.numChildren(), 1U);
    EXPECT_TRUE(shows("You have been disconnected"));
}

TEST_F(Mediated, DisconnectionPanelDimsAsAskedOrWhenItHasNoButton) {
    // A dim of 1 asks for the dark cover and 0 refuses it; with -1 the panel is modal only if it
    // has no button.
    const struct {
        bool hasButton;
        int dim;
        bool isModal;
    } cases[] = {{true, 1, true}, {true, -1, false}, {false, -1, true}, {false, 0, false}};
    for (const auto& [hasButton, dim, isModal] : cases) {
        showDisconnection(hasButton, false, dim);
        EXPECT_EQ(stage.hitTest({1, 1}) != nullptr, isModal) << hasButton << ", " << dim;
        // A panel without a button shows the wheel in its place.
        EXPECT_EQ(find<LoadingIcon>() == nullptr, hasButton);
        if (hasButton) {
            tap("Okay");
            settle();
        } else {
            // With nothing to tap, the page change is what removes the panel.
            changePage();
        }
        EXPECT_EQ(stage.numChildren(), 0U);
    }
}

}  // namespace
}  // namespace tessaro
