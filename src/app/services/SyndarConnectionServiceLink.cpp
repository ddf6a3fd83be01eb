#include "app/constants/TessaroMessageEvents.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/events/LoginEvent.h"
#include "app/services/SyndarConnectionService.h"
#include "app/vos/IServerSettingsVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Trace.h"
#include "platform/runtime/XmlElement.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/attributes/AttributeEvent.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/connections/ConnectionManagerEvent.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"

#include <utility>

namespace tessaro {

using syndar::ConnectionManagerEvent;
using syndar::SyndarEvent;

SyndarConnectionService::SyndarConnectionService(platform::EventDispatcher& bus, IServerSettingsVO& serverSettings,
                                                 IPassAndPlayGamesService& passAndPlayGamesService,
                                                 platform::Scheduler& scheduler, platform::LocalStores& stores,
                                                 platform::HttpClient& http, platform::Injector& injector)
    : _bus(bus),
      _serverSettings(serverSettings),
      _passAndPlayGamesService(passAndPlayGamesService),
      _scheduler(scheduler),
      _stores(stores),
      _http(http),
      _injector(injector) {}

SyndarConnectionService::~SyndarConnectionService() {
    // The library's objects may still hold the account and the room; they must not call back into a gateway that goes.
    cancelCallbacks();
    if (_syndarInstance) {
        _syndarInstance->dispose();
    }
}

void SyndarConnectionService::createSyndarInstance() {
    _syndarInstance = std::make_unique<syndar::Syndar>(
        _scheduler, _stores, _http, "", _serverSettings.debugMode() ? syndar::LogTracing::On : syndar::LogTracing::Off);
}

void SyndarConnectionService::connect() {
    if (!_syndarInstance) {
        createSyndarInstance();
    }
    // The attempt that this one replaces ends first, so that its end is neither its outcome nor a loss.
    stopListeningForConnectOutcome();
    closeLinkOnPurpose();

    _syndarInstance->addEventListener(SyndarEvent::READY, this, &SyndarConnectionService::connectCallback);
    _syndarInstance->addEventListener(SyndarEvent::CONNECT_REFUSED, this, &SyndarConnectionService::connectCallback);
    _syndarInstance->getConnectionManager().addEventListener(ConnectionManagerEvent::CONNECT_FAILURE, this,
                                                             &SyndarConnectionService::connectCallback);
    const auto port = platform::readInt(_serverSettings.serverPort());
    if (!port) {
        platform::traceError("The game server's port is not a number");
        // Told at once, the failure would run the re-run of a silent attempt from inside that re-run's own connect,
        // which would arm another and never end.
        _unstartedAttemptFailure = _scheduler.after(platform::Milliseconds{0}, this, [this] {
            connectCallback(ConnectionManagerEvent(ConnectionManagerEvent::CONNECT_FAILURE));
        });
        return;
    }
    _syndarInstance->connect(_serverSettings.serverIPAddress(), {*port});
}

void SyndarConnectionService::stopListeningForConnectOutcome() {
    _unstartedAttemptFailure.cancel();
    if (_syndarInstance) {
        _syndarInstance->removeEventListener(SyndarEvent::READY, this, &SyndarConnectionService::connectCallback);
        _syndarInstance->removeEventListener(SyndarEvent::CONNECT_REFUSED, this,
                                             &SyndarConnectionService::connectCallback);
        _syndarInstance->getConnectionManager().removeEventListener(ConnectionManagerEvent::CONNECT_FAILURE, this,
                                                                    &SyndarConnectionService::connectCallback);
    }
}

void SyndarConnectionService::connectCallback(const platform::Event& event) {
    stopListeningForConnectOutcome();
    _isConnected = event.type() == SyndarEvent::READY.text();
    if (_isConnected) {
        _server = &_syndarInstance->getServer();
        _messageManager = &_syndarInstance->getMessageManager();
        _accountManager = &_syndarInstance->getAccountManager();
        _roomManager = &_syndarInstance->getRoomManager();
        _connectionManager = &_syndarInstance->getConnectionManager();
        listenForLoss();
    } else {
        // Whatever this attempt was for ended with it.
        _leaderboardRequests.clear();
    }
    if (!_afterConnectionCallback) {
        // No login waits for this outcome; one that starts on hearing of it brings a password of its own.
        _cachedPassword.clear();
    }
    if (!_silentConnect) {
        dispatch(ConnectionServiceEvent(_isConnected ? ConnectionServiceEvent::CONNECTION_ESTABLISHED
                                                     : ConnectionServiceEvent::CONNECTION_HAS_FAILED));
    }
    // The re-run may arm a re-run of its own for a second attempt; that one is cleared below and never runs.
    if (const auto rerun = _afterConnectionCallback) {
        rerun();
    }
    _afterConnectionCallback = nullptr;
    _silentConnect = false;
}

void SyndarConnectionService::connectSilentlyThenRun(std::function<void()> rerun) {
    _silentConnect = true;
    _afterConnectionCallback = std::move(rerun);
    // A logoff under way ends in a fresh link of its own, which the re-run then takes.
    if (!_isLoggingOff) {
        connect();
    }
}

void SyndarConnectionService::listenForLoss() {
    // The close of a ready link is a loss however it came about: a server's close, or the monitor's when the server
    // falls silent. The gateway stops listening before it closes the link itself.
    _connectionManager->addEventListener(ConnectionManagerEvent::DISCONNECT, this,
                                         &SyndarConnectionService::handleDisconnection);
}

void SyndarConnectionService::stopListeningForLoss() {
    if (_connectionManager) {
        _connectionManager->removeEventListener(ConnectionManagerEvent::DISCONNECT, this,
                                                &SyndarConnectionService::handleDisconnection);
        _connectionManager->removeEventListener(ConnectionManagerEvent::DISCONNECT, this,
                                                &SyndarConnectionService::handleCloseDuringLogoff);
    }
}

void SyndarConnectionService::closeLinkOnPurpose() {
    stopListeningForLoss();
    stopAwaitingLogoff();
    if (_isConnected) {
        _isConnected = false;
        _currentRoom = nullptr;
        forgetAccount();
    }
    _leaderboardRequests.clear();
    if (_syndarInstance->getConnectionManager().getConnectionState() != syndar::ConnectionState::NOT_CONNECTED) {
        _syndarInstance->disconnect();
    }
}

void SyndarConnectionService::handleDisconnection() {
    _currentRoom = nullptr;
    _isConnected = false;
    _leaderboardRequests.clear();
    forgetAccount();
    dispatch(ConnectionServiceEvent(ConnectionServiceEvent::SERVER_KILL_CONNECT));
}

void SyndarConnectionService::handleCloseDuringLogoff() {
    stopListeningForLoss();
    stopAwaitingLogoff();
    _isConnected = false;
    _leaderboardRequests.clear();
    // A login that waited for the logoff's fresh link needs one all the same.
    if (_afterConnectionCallback) {
        connect();
    }
}

void SyndarConnectionService::userLoggedInElseWhere(const std::string& /*text*/) {
    disconnect();
    dispatch(LoginEvent(LoginEvent::USER_LOGGED_IN_ELSEWHERE));
}

void SyndarConnectionService::logout(std::string_view /*userID*/, std::string_view /*password*/) {
    stopListening(TessaroMessageEvents::USER_LOGGED_IN_ELSEWHERE);
    leaveCurrentRoom();
    if (_accountManager) {
        if (const auto self = _accountManager->selfAccount()) {
            // Until the logoff is confirmed a close is no loss to announce: nobody is logged in to lose.
            stopListeningForLoss();
            _connectionManager->addEventListener(ConnectionManagerEvent::DISCONNECT, this,
                                                 &SyndarConnectionService::handleCloseDuringLogoff);
            _accountManager->addEventListener(syndar::AccountEvent::LOGOFF, this,
                                              &SyndarConnectionService::handleLogoff);
            _isLoggingOff = true;
            self->logoff();
        }
    }
    _currentRoom = nullptr;
    forgetAccount();
}

void SyndarConnectionService::handleLogoff(const syndar::AccountEvent& /*event*/) {
    stopAwaitingLogoff();
    _silentConnect = true;
    _isConnected = false;
    connect();
}

void SyndarConnectionService::stopAwaitingLogoff() {
    _isLoggingOff = false;
    if (_accountManager) {
        _accountManager->removeEventListener(syndar::AccountEvent::LOGOFF, this,
                                             &SyndarConnectionService::handleLogoff);
    }
}

void SyndarConnectionService::disconnect() {
    if (!_isConnected) {
        return;
    }
    stopListening(TessaroMessageEvents::USER_LOGGED_IN_ELSEWHERE);
    _isConnected = false;
    if (_currentRoom) {
        _currentRoom->leave();
    }
    if (_accountInstance) {
        _accountInstance->logoff();
    }
    forgetAccount();
    _leaderboardRequests.clear();
    stopListeningForLoss();
    stopAwaitingLogoff();
    _syndarInstance->disconnect();
}

void SyndarConnectionService::forgetAccount() {
    if (const auto account = std::exchange(_accountInstance, nullptr)) {
        account->removeEventListener(syndar::AttributeEvent::UPDATE, this,
                                     &SyndarConnectionService::userAttributeChanged);
    }
    _cachedPassword.clear();
}

void SyndarConnectionService::listen(std::string_view name, ReplyHandler handler) {
    if (!_messageManager) {
        return;
    }
    // Each name has one handler at a time, which a second registration leaves in place.
    _messageManager->addMessageListener(name, {this, [this, handler](const syndar::Message& message) {
                                                   if (message.fromClient) {
                                                       platform::trace("Ignored a game message from another client");
                                                       return;
                                                   }
                                                   (this->*handler)(message.optional(0));
                                               }});
}

void SyndarConnectionService::stopListening(std::string_view name) {
    if (_messageManager) {
        _messageManager->removeMessageListener(name, {this, [](const syndar::Message&) {}});
    }
}

platform::XmlElement SyndarConnectionService::parseReply(std::string_view name, const std::string& text) {
    auto document = platform::XmlElement::parse(text);
    if (!document) {
        // The text may hold what the player typed, so only its name goes to the log.
        platform::traceError(std::string("The game server's reply ") + std::string(name) + " is not well-formed");
        reportFailure(1);
    }
    return document;
}

void SyndarConnectionService::dispatch(const platform::Event& event) {
    _bus.dispatchEvent(event);
}

void SyndarConnectionService::reportFailure(double progress) {
    dispatch(LoadingStatusEvent(LoadingStatusEvent::FAILED, progress));
}

}  // namespace tessaro
