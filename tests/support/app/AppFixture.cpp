/*
 * Runs the whole app inside a test, which gives the answers that the configuration loader and the
 * game server would otherwise give. Main receives a copy of the test's environment whose binding
 * hook leads back here; the hook captures the injector, maps the scripted services and attaches
 * the recorders. The other helpers reach the running app through that injector, so they need a
 * launch first. The start helpers follow one order: launch, set or clear the login details, answer
 * the configuration, then establish the link and accept the login.
 */
#include "support/app/AppFixture.h"

#include "app/Main.h"
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/FacebookLoginEvent.h"
#include "app/models/ConnectionServiceModel.h"
#include "app/modules/pagecontroller/IPageControllerModel.h"
#include "app/services/IConfigLoaderService.h"
#include "app/services/IUserDetailsService.h"
#include "app/views/panels/LoadingPanel.h"
#include "platform/runtime/EncryptedFileStore.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <stdexcept>
#include <utility>

namespace support {

using namespace tessaro;
using namespace std::chrono_literals;

namespace {

constexpr int MAXIMUM_FRAMES_OF_START_UP = 1000;

// Holds a request open until the test answers it, so a test can look at the app while it waits.
class ScriptedConfig final : public IConfigLoaderService {
public:
    void loadConfig() override {
        _isLoading = true;
        ++requests;
    }

    [[nodiscard]] bool isLoading() const override { return _isLoading; }
    [[nodiscard]] bool hasLoadedConfig() const override { return _hasLoadedConfig; }

    void answer(const MaintenanceEvent& outcome) {
        // The exchange tests and clears the flag in one step, so a second answer to the same
        // request throws.
        if (!std::exchange(_isLoading, false)) {
            throw std::runtime_error("The app is not waiting for its configuration");
        }
        // Set before the report, so that listeners already find the new state.
        _hasLoadedConfig = outcome.type() == MaintenanceEvent::SERVER_IS_OK;
        report(outcome);
    }

    int requests = 0;

private:
    bool _isLoading = false;
    bool _hasLoadedConfig = false;
};

class ScriptedServiceModel final : public ConnectionServiceModel {
    std::shared_ptr<IServerConnectionService> createOnlineService(platform::Injector& injector) override {
        return injector.create<ScriptedGameService>();
    }
};

}  // namespace

UserStatsVO AppFixture::playerStats() {
    return {.username = "Ada", .rank = "Novice", .coins = 100};
}

AppFixture::AppFixture(platform::PixelSize size) : StageFixture(size) {
    environment.settings.dataFolder = dataFolder.path();
}

AppFixture::~AppFixture() {
    quit();
}

void AppFixture::launch() {
    quit();
    // The member keeps the test's own hook, which adjustBindings calls in turn. Binding the
    // fixture's hook into the member itself would make it call itself without end.
    Environment adjusted = environment;
    adjusted.adjustBindings = std::bind_front(&AppFixture::adjustBindings, this);
    _app = std::make_unique<Main>(stage, std::move(adjusted));

    bool hasFirstPage = false;
    const auto listening = stage.subscribe(Main::COMPLETE, [&hasFirstPage] { hasFirstPage = true; });
    // The page is looked for before the limit, so a page that comes in the 1000th frame still
    // counts; only a start without one after 1000 frames throws.
    for (int frame = 0; !hasFirstPage; ++frame) {
        if (frame == MAXIMUM_FRAMES_OF_START_UP) {
            throw std::runtime_error("The first page never came");
        }
        advance(platform::Scheduler::FRAME_INTERVAL);
    }
}

void AppFixture::answerConfig(MaintenanceEvent::Type outcome, const std::string& message) {
    // The cast throws std::bad_cast when the test chose the real configuration.
    dynamic_cast<ScriptedConfig&>(get<IConfigLoaderService>()).answer(MaintenanceEvent(outcome, message));
}

void AppFixture::startOnline() {
    launch();
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    server().establishLink();
}

void AppFixture::startLoggedIn(const UserStatsVO& stats) {
    launch();
    // The details can be stored only once launch has set the injector, and must be there before
    // the configuration's answer lets the start-up go on to the login.
    storeEmailLogin();
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    server().establishLink();
    // Drops the calls made while linking, so that a test counts only those that follow the
    // accepted login.
    server().forgetCalls();
    server().acceptLogin(stats);
}

void AppFixture::startLoggedInWithFacebook(const UserStatsVO& stats) {
    launch();
    // Details left in the folder by an earlier start would bring an automatic e-mail login
    // instead.
    get<IUserDetailsService>().reset();
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    server().establishLink();
    send(FacebookLoginEvent(FacebookLoginEvent::LOGIN_TO_FACEBOOK));
    server().answerFriendsCheck({});
    server().forgetCalls();
    server().acceptLogin(stats);
}

void AppFixture::startOffline() {
    launch();
    // Stored details stay as they are, so an offline restart continues with the account already in
    // the folder.
    if (auto& details = get<IUserDetailsService>(); !details.hasDetails()) {
        storeEmailLogin();
        details.setUsername(playerStats().username);
        details.setUserStatsVO(playerStats());
    }
    answerConfig(MaintenanceEvent::NO_INTERNET);
    advance(1s);
    tap(TessaroCopyConstants::BUTTON_TEXT_OKAY);
    advance(1s);
}

// Works without a running app too. The first launch calls it before Main exists, which is when the
// static below takes its value.
void AppFixture::quit() {
    // Each start scales this constant, as if it were the only one of the process.
    static const double DESIGN_MULTITAP_DISTANCE = TessaroGameConstants::MULTITAP_DISTANCE;

    _app.reset();
    // Null marks that no app runs; addRecorder relies on it to leave the bus alone.
    _injector = nullptr;
    TessaroGameConstants::MULTITAP_DISTANCE = DESIGN_MULTITAP_DISTANCE;
    TessaroGameConstants::ADDITIONAL_LARGE_BOARD_SCALE_FACTOR = 1;
}

ScriptedGameService& AppFixture::server() const {
    // Throws std::bad_cast if the current service is not the scripted one.
    return dynamic_cast<ScriptedGameService&>(get<IConnectionServiceModel>().syndarConnectionService());
}

std::string_view AppFixture::currentPage() const {
    return get<IPageControllerModel>().currentPageName().text();
}

bool AppFixture::showsDial() const {
    return find<LoadingPanel>() != nullptr;
}

bool AppFixture::isOnlineServiceBound() const {
    // The mapping is checked first, so the lookup runs only if there is one. Comparing addresses
    // then tells the online service from any other bound to the same interface.
    return _injector->hasMapping<IServerConnectionService>() &&
           &get<IServerConnectionService>() == &get<IConnectionServiceModel>().syndarConnectionService();
}

int AppFixture::configRequests() const {
    return dynamic_cast<ScriptedConfig&>(get<IConfigLoaderService>()).requests;
}

void AppFixture::adjustBindings(platform::Injector& injector) {
    // Must come first, because get goes through this pointer when the recorders are attached
    // below.
    _injector = &injector;
    // Unlike the keychain it answers at once, so that no test has to wait.
    injector.mapValue<platform::CredentialStore>(
        std::make_shared<platform::EncryptedFileStore>(environment.settings.dataFolder, "password"));
    if (configuration == Source::Scripted) {
        injector.mapSingleton<IConfigLoaderService, ScriptedConfig>();
    }
    if (onlineService == Source::Scripted) {
        injector.mapSingleton<IConnectionServiceModel, ScriptedServiceModel>();
    }
    // The test's hook runs after the fixture's mappings, so it finds them in place.
    if (environment.adjustBindings) {
        environment.adjustBindings(injector);
    }
    // Recorders are attached again at each start, which is how a recording goes on across
    // restarts.
    for (const auto& recorder : _recorders) {
        recorder(get<platform::EventDispatcher>());
    }
}

void AppFixture::addRecorder(Recorder recorder) {
    // A running app gets the recorder at once; otherwise it waits in the list for the next launch.
    if (_injector != nullptr) {
        recorder(get<platform::EventDispatcher>());
    }
    _recorders.push_back(std::move(recorder));
}

void AppFixture::storeEmailLogin() {
    auto& details = get<IUserDetailsService>();
    details.reset();
    details.setEmailAddress(EMAIL_ADDRESS);
    details.setUserID(USER_ID);
    details.setPassword(PASSWORD);
}

}  // namespace support
