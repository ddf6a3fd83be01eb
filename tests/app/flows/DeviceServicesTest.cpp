/*
 * Starts the app with fake push, analytics and advert extensions and reads back the calls they
 * record. The extensions and settings must be in the environment before the start, because the app
 * picks them up then. Events dispatched by the fakes play the device's part, and the fake server
 * shows what the app passes on.
 */
#include "app/events/TessaroPushNotificationEvent.h"
#include "app/models/IScaleFactorModel.h"
#include "app/modules/gcm/IGCMConfig.h"
#include "app/services/FlurryService.h"
#include "app/services/IPushNotificationService.h"
#include "platform/runtime/Application.h"
#include "support/app/AppFixture.h"
#include "support/app/FakeExtensions.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using platform::PushEvent;

struct Device {
    support::FakeApplePush applePush;
    support::FakeAndroidPush androidPush;
    support::FakeAnalytics analytics;
    support::FakeAdverts adverts;
};

// Device stands before AppFixture so that the fakes are constructed first and destroyed last: the
// app's environment holds plain pointers to them.
struct DeviceServicesTest : Test, Device, support::AppFixture {};

TEST_F(DeviceServicesTest, ApplePushComesFirstAndHandsItsTokenToTheServer) {
    environment.extensions = {.remoteNotifications = &applePush, .push = &androidPush};
    startLoggedIn();
    // With both kinds of push on offer Apple's wins, and the Android configuration is not even
    // mapped.
    EXPECT_FALSE(get<platform::Injector>().hasMapping<IGCMConfig>());
    ASSERT_THAT(applePush.notifiers, SizeIs(1));
    EXPECT_THAT(applePush.notifiers[0]->styles, ElementsAre("alert", "badge", "sound"));

    const auto& notifications = record(TessaroPushNotificationEvent::NOTIFICATION_RECEIEVED);
    applePush.notifiers[0]->dispatchEvent(PushEvent(PushEvent::TOKEN, "abc"));
    applePush.notifiers[0]->dispatchEvent(
        PushEvent(PushEvent::NOTIFICATION, "", platform::StoredValue::record({{"gameID", "game1"}})));
    EXPECT_THAT(server().callsTo("assignPushNotificationToDevice"), ElementsAre("abc, ios"));
    EXPECT_THAT(notifications, ElementsAre(Field(&TessaroPushNotificationEvent::data, "game1")));

    // Explicit styles replace the default three and produce a second notifier.
    get<IPushNotificationService>().init(std::vector<std::string>{"badge"});
    EXPECT_THAT(applePush.notifiers.back()->styles, ElementsAre("badge"));
    // With no styles left on the fake, init() must not create another notifier, so the count stays
    // at two.
    applePush.styles.clear();
    get<IPushNotificationService>().init();
    EXPECT_THAT(applePush.notifiers, SizeIs(2));
}

TEST_F(DeviceServicesTest, AndroidPushRegistersAtEachLoginAndListensOnce) {
    environment.extensions.push = &androidPush;
    environment.settings.androidGCMSenderID = "55";
    startLoggedIn();
    // A second login in the same run, which must register again without adding another listener.
    server().acceptLogin(playerStats());
    // A refusal must pass quietly and not keep the later token from being used.
    androidPush.dispatchEvent(PushEvent(PushEvent::PERMISSION_REFUSED));
    androidPush.dispatchEvent(PushEvent(PushEvent::TOKEN, "abc"));
    minimise();
    restore();

    EXPECT_THAT(androidPush.calls, ElementsAre("register 55", "register 55", "background", "foreground"));
    // One entry despite two registrations; with a listener added at each login the token would be
    // sent twice.
    EXPECT_THAT(server().callsTo("assignPushNotificationToDevice"), ElementsAre("abc, android"));
}

TEST_F(DeviceServicesTest, AnalyticsAndAdvertsAreSetUpAndALoginIsReported) {
    environment.extensions = {.analytics = &analytics, .adverts = &adverts};
    environment.settings.flurryIOSUID = "I";
    environment.settings.flurryAndroidUID = "A";
    environment.settings.adMobPublisherCode = "U";
    startLoggedIn();

    // The order matters as well: both IDs and the version are set before the session starts, and
    // the user is known before the login is logged.
    EXPECT_THAT(
        analytics.calls,
        ElementsAre("ios I", "android A", "version " + std::string(platform::Application::version()), "session",
                    "user 7",
                    "User Event: User logged in email=ada@example.com facebookSynced=false userID=7 username=Ada"));
    EXPECT_THAT(adverts.calls, ElementsAre("unit U", "live"));
    EXPECT_EQ(get<IScaleFactorModel>().stageFullScreenHeight(), 960);

    startLoggedInWithFacebook();
    // A Facebook login reports no user ID, and the missing value is written as null.
    EXPECT_THAT(analytics.calls.back(), HasSubstr("facebookSynced=true userID=null"));
}

TEST_F(DeviceServicesTest, BrokenExtensionsStopNeitherTheStartNorTheLogin) {
    environment.extensions = {.analytics = &analytics, .adverts = &adverts};
    // Both fail from the very start, so the app meets the failure during set-up as well as at the
    // login.
    analytics.isBroken = adverts.isBroken = true;
    startLoggedIn();

    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
}

TEST(FlurryService, TakesWholePairsAndIsSilentBeforeInit) {
    support::FakeAnalytics analytics;
    const Settings settings;
    FlurryService service(analytics, settings);
    // Before init() the call still reports success but nothing reaches the extension. The pairs
    // are checked even then, as the next line shows.
    EXPECT_TRUE(service.logEvent("early", {}));
    EXPECT_THROW(service.logEvent("odd", {"key"}), MismatchedPairsError);
    service.setUserID("7");
    EXPECT_THAT(analytics.calls, IsEmpty());

    // Defer sets the service up without starting a session.
    service.init(IFlurryService::Session::Defer);
    EXPECT_THAT(analytics.calls, Not(Contains("session")));
    service.logEvent("twice", {"key", 1, "key", 2});
    // For a repeated key the later value wins and the key appears once.
    EXPECT_EQ(analytics.calls.back(), "twice key=2");
}

}  // namespace
}  // namespace tessaro
