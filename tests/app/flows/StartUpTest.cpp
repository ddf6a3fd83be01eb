/*
 * Follows the app from launch to its first usable page under different outcomes of the
 * configuration check: server up, maintenance, no network or an error. A good answer leads on to a
 * connection, which the tests then establish or fail by hand. Counts of configuration requests and
 * connect calls show when a check is repeated and when it is not. Two further tests cover window
 * and splash measures, and the last one covers stored settings.
 */
#include "app/Main.h"
#include "app/commands/UpdateBackgroundCommand.h"
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/SoundSettingEvent.h"
#include "app/models/IConnectionStateModel.h"
#include "app/services/IAppSettingService.h"
#include "app/services/IUserDetailsService.h"
#include "app/views/DisconnectionPanel.h"
#include "app/views/FirstTimeLoadingPage.h"
#include "app/views/SplashScreen.h"
#include "platform/display/Image.h"
#include "support/app/AppFixture.h"
#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Copy = TessaroCopyConstants;

struct StartUpTest : Test, support::AppFixture {};

TEST(Main, FitsTheWindowToTheScreen) {
    // The window keeps a shape of 2 to 3 and grows no larger than 640 by 960. A height of 720
    // allows a width of 480, and a width of 320 allows a height of 480.
    EXPECT_EQ(Main::windowSizeFor({1920, 1080}), (platform::PixelSize{640, 960}));
    EXPECT_EQ(Main::windowSizeFor({1366, 720}), (platform::PixelSize{480, 720}));
    EXPECT_EQ(Main::windowSizeFor({320, 1000}), (platform::PixelSize{320, 480}));
}

TEST(SplashScreen, FillsTheWidthAndStandsOnTheBottomEdge) {
    const support::StageFixture fixture;
    EXPECT_EQ(SplashScreen(480, 800).getChildByName("background")->bounds(), (platform::Rectangle{0, 0, 480, 800}));
    // The content is 1.5 times as high as wide and is aligned to the bottom: 800 - 720 puts its
    // top at 80. On the wider stage 1024 - 1152 gives -128, so the top is cut off.
    EXPECT_EQ(SplashScreen(480, 800).getChildByName("content")->bounds(), (platform::Rectangle{0, 80, 480, 720}));
    EXPECT_EQ(SplashScreen(768, 1024).getChildByName("content")->bounds(), (platform::Rectangle{0, -128, 768, 1152}));
}

TEST_F(StartUpTest, TheSplashCoversTheStageUntilTheFirstPageStands) {
    bool wasCovered = false;
    // The hook runs during launch, the one moment at which the splash can be seen on top; after
    // launch it is already gone.
    environment.adjustBindings = [&](auto&) { wasCovered = stage.children().back() == find<SplashScreen>(); };
    launch();

    EXPECT_TRUE(wasCovered);
    EXPECT_FALSE(find<SplashScreen>());
    EXPECT_TRUE(find<FirstTimeLoadingPage>());
    EXPECT_TRUE(showsDial());

    pressKey(support::Key::Escape);
    EXPECT_TRUE(find<FirstTimeLoadingPage>());
}

TEST_F(StartUpTest, AnOkFromTheWebHostLeadsToTheLoginPage) {
    support::LoopbackPeer webHost;
    // The address has to be set before launch, since the first request goes out from there.
    environment.settings.webHost = webHost.url();
    configuration = Source::Real;
    launch();
    webHost.respond(webHost.receiveRequest(), "<config><serverStatus>ok</serverStatus></config>");
    // The reply comes through a real socket, so the connect call can arrive only after some
    // waiting.
    ASSERT_TRUE(support::waitUntil([this] { return !server().callsTo("connect").empty(); }));
    EXPECT_TRUE(showsDial());

    server().establishLink();
    EXPECT_EQ(currentPage(), PageEvent::LOGIN_PAGE);
    EXPECT_FALSE(showsDial());
}

TEST_F(StartUpTest, MaintenanceShowsItsMessageAndIsCheckedAgainUntilItIsOver) {
    launch();
    answerConfig(MaintenanceEvent::DOWN_FOR_MAINTENANCE, "Back at noon");
    settle();
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Back at noon", Copy::BUTTON_TEXT_RECONNECT));
    EXPECT_FALSE(showsDial());
    EXPECT_FALSE(find<FirstTimeLoadingPage>());

    tap(Copy::BUTTON_TEXT_RECONNECT);
    minimise();
    restore();
    // One request comes from the launch and one from the tap; the return to the foreground meets
    // the second still open and adds none.
    EXPECT_EQ(configRequests(), 2) << "a check that is waiting is not started twice";
    answerConfig(MaintenanceEvent::DOWN_FOR_MAINTENANCE, "Nearly there");
    settle();
    EXPECT_THAT(findAll<DisconnectionPanel>(), SizeIs(1));

    minimise();
    restore();
    // This answers the third request, made by the return just before. Once the server is known to
    // be up, a later return leaves the count at 3.
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    EXPECT_THAT(server().callsTo("connect"), SizeIs(1));
    server().establishLink();
    EXPECT_FALSE(find<DisconnectionPanel>());

    minimise();
    restore();
    EXPECT_EQ(configRequests(), 3);
}

TEST_F(StartUpTest, TheBackKeyDoesNotLeadPastMaintenanceThatEndedAnOfflineGame) {
    startOffline();
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
    minimise();
    restore();
    answerConfig(MaintenanceEvent::DOWN_FOR_MAINTENANCE, "Back at noon");

    // The offline game lies behind the maintenance message, and the back key must not bring it up
    // again.
    pressKey(support::Key::Escape);
    settle();
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Back at noon", Copy::BUTTON_TEXT_RECONNECT));
}

TEST_F(StartUpTest, AReturnThatFindsTheServerUpGoesOnlineFromTheOfflineHomePage) {
    startOffline();
    minimise();
    restore();
    EXPECT_TRUE(showsDial());
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    settle();
    EXPECT_TRUE(isOnlineServiceBound());
    EXPECT_THAT(server().callsTo("connect"), SizeIs(1));

    server().establishLink();
    EXPECT_TRUE(get<IConnectionStateModel>().isConnected());
    // The player stored by the offline start is logged in without any input as soon as the link
    // stands.
    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), SizeIs(1));

    minimise();
    restore();
    EXPECT_EQ(configRequests(), 2) << "once the server has been found up, it is not asked again";
}

TEST_F(StartUpTest, WithoutANetworkAStrangerCanOnlyReconnect) {
    launch();
    answerConfig(MaintenanceEvent::NO_INTERNET);
    settle();
    EXPECT_TRUE(shows(Copy::CONNECTION_FAILURE_CAN_NOT_CONNECT));
    EXPECT_FALSE(showsDial());

    tap(Copy::BUTTON_TEXT_RECONNECT);
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    server().failToConnect();
    settle();
    tap(Copy::BUTTON_TEXT_RECONNECT);
    // The first connect follows the good configuration and the second the last tap. That tap
    // retries the link alone, so the configuration count stays at 2.
    EXPECT_THAT(server().callsTo("connect"), SizeIs(2));
    EXPECT_EQ(configRequests(), 2);
}

TEST_F(StartUpTest, WithoutAConfigurationAKnownPlayerPlaysOffline) {
    // Leaves a known player in the stored data, which both launches in the loop then start from.
    startLoggedIn();
    for (const auto outcome : {MaintenanceEvent::NO_INTERNET, MaintenanceEvent::GENERIC_ERROR}) {
        launch();
        answerConfig(outcome);
        settle();

        EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
        EXPECT_TRUE(shows(Copy::CONNECTION_FAILURE_BUT_CAN_PLAY_LOCALLY));
        EXPECT_FALSE(isOnlineServiceBound());
        EXPECT_FALSE(get<IConnectionStateModel>().isConnected());
    }
}

TEST_F(StartUpTest, TheBackgroundAndTheSoundFollowTheStoredSettings) {
    const auto background = [this] {
        auto& root = get<platform::Sprite>();
        const auto isBackground = [](const auto& child) {
            return child->name() == UpdateBackgroundCommand::IMAGE_NAME;
        };
        // Changing the colour must replace the image: a second one could hide behind the first and
        // go unnoticed by the pixel check.
        EXPECT_EQ(std::ranges::count_if(root.children(), isBackground), 1);
        EXPECT_EQ(root.children().front()->bounds(), (platform::Rectangle{0, 0, 640, 960}));
        return dynamic_cast<platform::Image&>(*root.children().front()).texture().sheet()->pixel(320, 700);
    };
    launch();
    EXPECT_EQ(get<IAppSettingService>().currentColour(), 0x287298U);
    EXPECT_EQ(sounds.masterVolume(), 1);
    // Only the lowest byte, blue, is compared. 0x98 is 152 and the tolerance 48, so 104 to 200
    // passes, which leaves room for shading in the picture.
    EXPECT_NEAR(background() & 0xFFU, 0x98, 0x30);

    send(BackgroundColourEvent(BackgroundColourEvent::CHANGE_COLOUR, 0x000000));
    send(SoundSettingEvent(SoundSettingEvent::CHANGE_SOUND_SETTING, false));
    EXPECT_EQ(background(), 0xFF000000);

    // A fresh launch has only the stored settings to go by, so black and silence here show that
    // both changes were saved.
    launch();
    EXPECT_EQ(background(), 0xFF000000);
    EXPECT_EQ(sounds.masterVolume(), 0);
}

}  // namespace
}  // namespace tessaro
