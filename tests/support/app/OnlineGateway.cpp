/*
 * Runs the real online service without the app's pages, on a bus, scheduler and injector of its
 * own. The constructor wires these together and picks the events to keep; each kept event is
 * stored, with its type at the same index of a second list. Requests go to the service, and the
 * answers are awaited as events on the bus. A count for each type remembers how many have been
 * taken, so successive waits walk through the events in order of arrival.
 */
#include "support/app/OnlineGateway.h"

#include "app/bootstraps/BootstrapClassAliases.h"
#include "app/events/AccountCreationEvent.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/UserStatsDataEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "support/platform/WaitUntil.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>

namespace support {

using namespace tessaro;

namespace {

// The longest that waitFor waits before it throws.
constexpr std::chrono::seconds PATIENCE{30};

}  // namespace

OnlineGateway::OnlineGateway(std::string port) : _settings(std::move(port)) {
    // The aliases are registered before the local games service is given the stores.
    const BootstrapClassAliases aliases(_stores.aliases());
    _localGames = std::make_shared<PassAndPlayGamesService>(_stores);
    _passAndPlay = std::make_shared<PassAndPlayConnectionService>(_bus, *_localGames, _scheduler, _random);

    _injector.mapValue<platform::EventDispatcher>(_bus);
    _injector.mapValue<platform::Injector>(_injector);
    _injector.mapValue<platform::Scheduler>(_scheduler);
    _injector.mapValue<platform::LocalStores>(_stores);
    _injector.mapValue<platform::HttpClient>(_http);
    _injector.mapValue<IServerSettingsVO>(_settings);
    _injector.mapValue<IPassAndPlayGamesService>(*_localGames);
    // Created only after the mappings above, from which the injector supplies what it needs. Its
    // own mapping can follow only once it exists.
    _service = _injector.create<SyndarConnectionService>();
    _injector.mapValue<IServerConnectionService>(*_service);

    // Only the types listed here can be awaited; waiting for another would run to the limit and
    // throw.
    keep(LoadingStatusEvent::START);
    keep(LoadingStatusEvent::COMPLETE);
    keep(LoadingStatusEvent::FAILED);
    keep(ConnectionServiceEvent::CONNECTION_ESTABLISHED);
    keep(ConnectionServiceEvent::CONNECTION_HAS_FAILED);
    keep(ConnectionServiceEvent::SERVER_KILL_CONNECT);
    keep(LoginEvent::RESPONSE_EMAIL_CHECKED);
    keep(LoginEvent::ATTEMPT_SUCCESS);
    keep(LoginEvent::ATTEMPT_FAILED);
    keep(LoginEvent::USER_LOGGED_IN_ELSEWHERE);
    keep(AccountCreationEvent::GOTO_ACCOUNT_CREATION);
    keep(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);
    keep(AccountCreationEvent::ACCOUNT_CREATION_FAILED);
    keep(GameListEvent::RECEIVED_GAME_LIST);
    keep(GameListEvent::UPDATE_SINGLE_GAME);
    keep(GameUpdateEvent::JOIN_GAME);
    keep(GameUpdateEvent::TURN_TAKEN);
    keep(CreateGameEvent::CANT_AFFORD_GAME);
    keep(CreateGameEvent::EMAIL_NOT_LINKED_TO_TESSARO_ACCOUNT);
    keep(ChatUpdateEvent::EVENT_CHAT_CONSTRUCT);
    keep(ChatUpdateEvent::EVENT_CHAT_UPDATE);
    keep(UserStatsDataEvent::UPDATE_STATS);
    keep(UserStatsDataEvent::RECEIVE_ALL_TIME_SCORES);
    keep(UserStatsDataEvent::RECEIVE_TODAYS_SCORES);
    keep(PageEvent::BACK_PAGE);
    // A flag and not a count: after two starts, a single completion or failure already clears it.
    _bus.addEventListener(LoadingStatusEvent::START, this, [this] { _showsDial = true; });
    _bus.addEventListener(LoadingStatusEvent::COMPLETE, this, [this] { _showsDial = false; });
    _bus.addEventListener(LoadingStatusEvent::FAILED, this, [this] { _showsDial = false; });
}

OnlineGateway::~OnlineGateway() {
    // Disconnects while the bus and the scheduler, which are members, still exist.
    _service->disconnect();
}

std::string OnlineGateway::createAccount(const std::string& name, const std::string& password) {
    // The account is requested only after the answer to the e-mail check has arrived.
    _service->checkEmail(addressOf(name));
    next(AccountCreationEvent::GOTO_ACCOUNT_CREATION);
    _service->createAccountWithEmailAddress(addressOf(name), name, password);
    return next(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS).userID;
}

void OnlineGateway::logIn(const std::string& userID, const std::string& password) {
    _service->loginWithUserID(userID, password);
    // A refused login sends another event, so it shows here as a wait that runs out.
    next(LoginEvent::ATTEMPT_SUCCESS);
}

void OnlineGateway::storeLocalGame(const std::string& secondPlayer) {
    _passAndPlay->createGame(TessaroGameConstants::PASS_AND_PLAY_GAME, 0, secondPlayer, "Me");
}

// Returns the first event of this type not yet taken, even if it came before the call. If two have
// arrived and one is taken, wanted is 2 and the second is returned at once. The reference points
// into the kept events, so it must not be used after forgetEvents.
const platform::Event& OnlineGateway::awaitNext(std::string_view type) {
    const auto matches = [type](const std::string& seen) { return seen == type; };
    auto found = _taken.find(type);
    if (found == _taken.end()) {
        found = _taken.emplace(std::string(type), 0).first;
    }
    const std::size_t wanted = found->second + 1;
    waitFor([&] { return static_cast<std::size_t>(std::ranges::count_if(_types, matches)) >= wanted; },
            std::string("the event ") + std::string(type));
    std::size_t seen = 0;
    for (std::size_t index = 0; index < _types.size(); ++index) {
        // The count rises only on a match: with types A, B, A and wanted 2, the event at index 2
        // is returned.
        if (matches(_types[index]) && ++seen == wanted) {
            // Counted as taken only now, so a wait that throws uses up nothing.
            found->second = wanted;
            return *_received[index];
        }
    }
    throw std::logic_error("An event went missing");
}

// Only looks: the event is not taken, so awaitNext still returns it afterwards.
bool OnlineGateway::hears(std::string_view type, std::chrono::milliseconds patience) {
    const auto taken = _taken.contains(type) ? _taken.find(type)->second : 0;
    return waitUntil([&] { return static_cast<std::size_t>(std::ranges::count(_types, type)) > taken; }, patience);
}

std::vector<std::string> OnlineGateway::eventsAfter(std::chrono::milliseconds duration) {
    // The condition never holds, so the whole duration passes. The result then holds all types
    // kept since the last forgetEvents, not just those of this wait.
    std::ignore = waitUntil([] { return false; }, duration);
    return _types;
}

void OnlineGateway::forgetEvents() {
    // All three go together. If a count of 2 stayed, the next wait for that type would look for a
    // third event in an empty list.
    _received.clear();
    _types.clear();
    _taken.clear();
}

void OnlineGateway::waitFor(const std::function<bool()>& condition, std::string_view what) {
    if (!waitUntil(condition, PATIENCE)) {
        throw std::runtime_error("Waited in vain for " + std::string(what));
    }
}

}  // namespace support
