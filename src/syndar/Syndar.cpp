/*
 * Builds the managers, wires them to each other's events and turns what the connection manager
 * reports into SyndarEvents for the application. Naming a server replaces the list of connections,
 * and connecting then works on that list. When a connection is selected, the handlers for the
 * server's hello and refusal are registered. When the link drops, the managers are cleaned up
 * before CLOSE goes out. Listeners can call back into the facade at many of these points, so the
 * disposed flag and the connection list are checked again after such calls.
 */
#include "syndar/Syndar.h"

#include "platform/runtime/RuntimeDescription.h"
#include "syndar/ConfigurationLoader.h"
#include "syndar/Errors.h"
#include "syndar/MessageManager.h"
#include "syndar/Server.h"
#include "syndar/Statistics.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/Client.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/connections/ConnectionMonitor.h"
#include "syndar/connections/ConnectionType.h"
#include "syndar/connections/HTTPConnection.h"
#include "syndar/connections/XMLSocketConnection.h"
#include "syndar/incoming/CoreMessageListener.h"
#include "syndar/logger/CoreEventLogger.h"
#include "syndar/logger/LogTracer.h"
#include "syndar/logger/Logger.h"
#include "syndar/rooms/RoomManager.h"
#include "syndar/snapshot/SnapshotManager.h"

namespace syndar {

Syndar::Syndar(platform::Scheduler& scheduler, platform::LocalStores& stores, platform::HttpClient& http,
               std::string_view configURL, LogTracing tracing)
    : _scheduler(scheduler), _stores(stores), _http(http), _log(std::make_unique<Logger>(scheduler)) {
    const auto runtime = platform::describeRuntime();
    _log->info("Runtime: ", runtime.name, " ", runtime.version, runtime.isDebugBuild ? " (debug" : " (release",
               " build, sandbox: ", runtime.sandboxKind, ")");
    _log->info("Halcyra Client Version: ", _system.getClientType(), " ", _system.getClientVersion().toStringVerbose());
    _log->info("Client HRX Protocol Version: ", _system.getHRXVersion());

    buildManagers();
    if (tracing == LogTracing::On) {
        _logTracer = std::make_unique<LogTracer>(*_log);
    }
    if (configURL.empty()) {
        _log->info("[SYNDAR] Initialization complete.");
    } else {
        // Comes last because applying a configuration adds connections and connects, which needs
        // the managers that buildManagers has just made.
        loadConfig(configURL);
    }
}

Syndar::~Syndar() {
    // Cuts off the rooms, clients and accounts before the managers go, since that may run custom kinds' destructors.
    cancelCallbacks();
    // The application may hold a connection for longer, and its link must not call into what is about to go.
    for (const auto& connection : _connectionManager->getConnections()) {
        connection->dispose();
    }
}

void Syndar::connect() {
    if (!_isDisposed) {
        _log->info("[SYNDAR] Connecting to Halcyra...");
        _connectionManager->connect();
    }
}

void Syndar::connect(std::string_view host, const std::vector<int>& ports) {
    // The host is copied into a string because the view might point into text that goes away with
    // the old connections. When the result is false, a listener has already chosen another server
    // or disposed of the facade, and connecting here would interfere with that.
    if (replaceConnections(std::string(host), ports)) {
        connect();
    }
}

void Syndar::setServer(std::string_view host, const std::vector<int>& ports) {
    replaceConnections(std::string(host), ports);
}

void Syndar::disconnect() {
    if (!_isDisposed) {
        _connectionManager->disconnect();
    }
}

bool Syndar::isReady() const {
    return _connectionManager->isReady();
}

void Syndar::loadConfig(std::string_view url) {
    if (!_configurationLoader) {
        _configurationLoader = std::make_unique<ConfigurationLoader>(*this);
    }
    _configurationLoader->load(url);
}

std::shared_ptr<IClient> Syndar::self() const {
    // Readiness is checked first, so this is null during the handshake even if the client manager
    // already knows the client.
    const auto client = isReady() ? _clientManager->self() : nullptr;
    return client ? client->present() : nullptr;
}

void Syndar::updateSnapshot(const std::shared_ptr<Snapshot>& snapshot) {
    _snapshotManager->updateSnapshot(snapshot);
}

void Syndar::enableStatistics() {
    if (!_statistics) {
        _statistics = std::make_unique<Statistics>(*this);
    }
}

void Syndar::disableStatistics() {
    if (_statistics) {
        // The object is stopped but kept, so getStatistics still returns it afterwards.
        _statistics->stop();
    }
}

void Syndar::dispose() {
    // The flag is set before anything is torn down, so a listener that disposes again or tries to
    // connect during the disposal returns at once.
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    _log->info("[SYNDAR] Beginning disposal of all resources...");
    // The link goes first, so that a handler that runs while it closes still finds the other
    // managers undisposed.
    _connectionManager->dispose();
    _roomManager->dispose();
    _connectionMonitor->dispose();
    _clientManager->dispose();
    _messageManager->dispose();
    disableStatistics();
    _log->info("[SYNDAR] Disposal complete.");
}

void Syndar::buildConnection(std::string_view host, int port, std::string_view type, platform::Milliseconds sendDelay) {
    const auto add = [&](const std::shared_ptr<IConnection>& connection) {
        try {
            // A RangeError is logged and goes no further, and the connection is added all the
            // same. Other exceptions leave the method before the connection is added.
            connection->setServer(host, port);
        } catch (const RangeError& error) {
            _log->error("[CONNECTION] ", connection, " ", error.what());
        }
        _connectionManager->addConnection(connection);
    };
    if (type == ConnectionType::XMLSOCKET) {
        add(std::make_shared<XMLSocketConnection>());
    } else if (type == ConnectionType::HTTP) {
        const auto connection = std::make_shared<HTTPConnection>();
        add(connection);
        // Only HTTP has a send delay; for a socket the argument is ignored.
        connection->setSendDelay(sendDelay);
    } else {
        throw Error(concatenate("[SYNDAR] Error at buildConnection(). Invalid type specified: [", type, "]"));
    }
}

// The order is that in which the parts hear the events that they share.
void Syndar::buildManagers() {
    _connectionManager = std::make_unique<ConnectionManager>(*this);
    _roomManager = std::make_unique<RoomManager>(*this);
    _messageManager = std::make_unique<MessageManager>(*this);
    _server = std::make_unique<Server>(*this);
    _accountManager = std::make_unique<AccountManager>(*this);
    _clientManager = std::make_unique<ClientManager>(*this);
    _snapshotManager = std::make_unique<SnapshotManager>(*this);
    _coreMessageListener = std::make_unique<CoreMessageListener>(*this);
    _coreEventLogger = std::make_unique<CoreEventLogger>(*this);

    ConnectionManager& connections = *_connectionManager;
    connections.addEventListener(ConnectionManagerEvent::READY, this,
                                 [this] { dispatchEvent(SyndarEvent(SyndarEvent::READY)); });
    // A failed attempt only reports CLOSE, while a disconnect goes through onDisconnect, which
    // cleans up the session's data first.
    connections.addEventListener(ConnectionManagerEvent::CONNECT_FAILURE, this,
                                 [this] { dispatchEvent(SyndarEvent(SyndarEvent::CLOSE)); });
    connections.addEventListener(ConnectionManagerEvent::DISCONNECT, this, &Syndar::onDisconnect);

    _connectionMonitor = std::make_unique<ConnectionMonitor>(*this);
    _connectionMonitor->restoreDefaults();
    connections.addEventListener(ConnectionManagerEvent::SELECT_CONNECTION, this, &Syndar::registerHandshakeListeners);
}

/// False when a listener of the old link's close has named another server or disposed of the facade meanwhile.
bool Syndar::replaceConnections(const std::string& host, const std::vector<int>& ports) {
    if (!_connectionManager->getConnections().empty()) {
        _connectionManager->removeAllConnections();
    }
    // Removing the old connections can run listeners. If the list is no longer empty, one of them
    // has named a server, and that later choice wins over this call.
    if (_isDisposed || !_connectionManager->getConnections().empty()) {
        return false;
    }
    // With ports 80 and 443 and failover on, the manager receives socket 80, socket 443, HTTP 80
    // and HTTP 443, in that order. An empty port list leaves it without connections, and the
    // result is still true.
    for (const int port : ports) {
        buildConnection(host, port, ConnectionType::XMLSOCKET, HTTPConnection::NO_SEND_DELAY);
    }
    if (_isHTTPFailoverEnabled) {
        for (const int port : ports) {
            buildConnection(host, port, ConnectionType::HTTP, HTTPConnection::DEFAULT_SEND_DELAY);
        }
    }
    return true;
}

void Syndar::registerHandshakeListeners() {
    _messageManager->addMessageListener(HRX::SERVER_HELLO, {this, &Syndar::onServerHello});
    _messageManager->addMessageListener(HRX::CONNECTION_REFUSED, {this, &Syndar::onConnectionRefused});
}

void Syndar::onServerHello(const Message& message) {
    // Only the exact text "false" counts as incompatible. A version of "1.10.3" in the argument
    // before it is passed on as 1, 10, 3 with build -1.
    if (message[3] == "false") {
        dispatchEvent(SyndarEvent(SyndarEvent::PROTOCOL_INCOMPATIBLE, VersionNumber::fromVersionString(message[2])));
    }
}

void Syndar::onConnectionRefused(const Message& message) {
    message.require(ArgumentCount::exactly(2));
    // Switched off before the event goes out, so that a listener that sets a frequency again has
    // the last word.
    _connectionMonitor->setAutoReconnectFrequency(ConnectionMonitor::NO_AUTORECONNECT);
    dispatchEvent(SyndarEvent(SyndarEvent::CONNECT_REFUSED, std::nullopt, ConnectionRefusal(message[0], message[1])));
}

void Syndar::onDisconnect() {
    // All cleanup precedes CLOSE, because a listener may connect again at once and its new session
    // must not be wiped by the rest of this method.
    _accountManager->cleanup();
    _roomManager->cleanup();
    _clientManager->cleanup();
    _server->cleanup();
    dispatchEvent(SyndarEvent(SyndarEvent::CLOSE));
}

}  // namespace syndar
