#pragma once

#include "app/Environment.h"
#include "app/events/MaintenanceEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/vos/UserStatsVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/injection/Injector.h"
#include "support/app/ScriptedGameService.h"
#include "support/common/TemporaryFolder.h"
#include "support/platform/StageFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaro {
class Main;
}

namespace support {

/// The whole app on the offscreen stage, with a data folder of its own. The test stands in for the game server and the
/// configuration document, unless it asks for the real network.
///
///     struct HomePageTest : testing::Test, support::AppFixture {};
///     TEST_F(HomePageTest, AsksForTheGames) {
///         startLoggedIn();
///         EXPECT_THAT(server().callsTo("requestFullGameList"), SizeIs(1));
///     }
///
/// Every `start...` first ends a running app, so calling one again is a restart on the same folder.
class AppFixture : public StageFixture {
public:
    enum class Source { Scripted, Real };

    /// The account that `startLoggedIn` uses.
    static constexpr auto USER_ID = "7";
    static constexpr auto EMAIL_ADDRESS = "ada@example.com";
    static constexpr auto PASSWORD = "opensesame";
    /// "Ada", of the rank "Novice", with 100 coins.
    [[nodiscard]] static tessaro::UserStatsVO playerStats();

    explicit AppFixture(platform::PixelSize size = DESIGN_SIZE);
    ~AppFixture() override;

    // Starting and stopping.

    /// Starts the app, and returns once the first page stands and the configuration has been asked for.
    void launch();

    /// Gives the scripted outcome of the configuration request.
    void answerConfig(tessaro::MaintenanceEvent::Type outcome, const std::string& message = {});

    /// Starts up to an established link: the login page, or with stored details an automatic login that waits.
    void startOnline();

    /// Starts up to the online home page: logged in by e-mail, or as the desktop's Facebook player.
    void startLoggedIn(const tessaro::UserStatsVO& stats = playerStats());
    void startLoggedInWithFacebook(const tessaro::UserStatsVO& stats = playerStats());

    /// Starts without a network, as a player who has logged in before, and closes the notice about it: the offline
    /// home page.
    void startOffline();

    void quit();

    // The running app.

    /// The scripted online service. It is a new one after each start.
    [[nodiscard]] ScriptedGameService& server() const;

    /// A model or service of the context, by its interface.
    template <class Interface>
    [[nodiscard]] Interface& get() const {
        return _injector->get<Interface>();
    }

    /// Sends an event on the bus.
    void send(const platform::Event& event) const { get<platform::EventDispatcher>().dispatchEvent(event); }

    /// Collects every event of one type that is sent on the bus from now on, across restarts, even if it is stopped.
    template <class E>
    [[nodiscard]] const std::vector<E>& record(platform::EventType<E> type) {
        const auto events = std::make_shared<std::vector<E>>();
        addRecorder([this, type, events](platform::EventDispatcher& bus) {
            bus.addEventListener(
                type, &_recording, [events](const E& event) { events->push_back(event); }, RECORDING_PRIORITY);
        });
        return *events;
    }

    [[nodiscard]] std::string_view currentPage() const;
    [[nodiscard]] bool showsDial() const;
    [[nodiscard]] bool isOnlineServiceBound() const;
    [[nodiscard]] int configRequests() const;

    // What the next start is given.

    TemporaryFolder dataFolder;
    /// The settings, the device's extensions and any further bindings.
    tessaro::Environment environment;
    /// The real ones go to the host and port of the settings, and make progress inside `waitUntil`.
    Source onlineService = Source::Scripted;
    Source configuration = Source::Scripted;

private:
    using Recorder = std::function<void(platform::EventDispatcher&)>;

    static constexpr int RECORDING_PRIORITY = 100;

    void adjustBindings(platform::Injector& injector);
    void addRecorder(Recorder recorder);
    void storeEmailLogin();

    platform::Owner _recording;
    std::vector<Recorder> _recorders;
    platform::Injector* _injector = nullptr;
    std::unique_ptr<tessaro::Main> _app;
};

}  // namespace support
