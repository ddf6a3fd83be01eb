#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "syndar/SyndarEvent.h"
#include "syndar/System.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class HttpClient;
class LocalStores;
}  // namespace platform

namespace syndar {

class AccountManager;
class ClientManager;
class ConfigurationLoader;
class ConnectionManager;
class ConnectionMonitor;
class CoreEventLogger;
class CoreMessageListener;
class IClient;
class LogTracer;
class Logger;
class MessageManager;
class RoomManager;
class Server;
class Snapshot;
class SnapshotManager;
class Statistics;
struct Message;

/// Whether the library's log is copied to the program's debug output.
enum class LogTracing { Off, On };

/// The one object that an application creates to use the library. It builds and owns the managers, and reports the
/// state of the link with `SyndarEvent`s.
///
/// A listener of any of the library's events may connect, disconnect or dispose, but must not destroy the facade.
class Syndar final : public platform::EventDispatcher {
public:
    /// The three services must outlive the facade. A configuration URL is loaded at once.
    Syndar(platform::Scheduler& scheduler, platform::LocalStores& stores, platform::HttpClient& http,
           std::string_view configURL = {}, LogTracing tracing = LogTracing::On);
    ~Syndar() override;

    /// Tries the connections that the manager holds.
    void connect();
    /// `setServer`, then `connect`.
    void connect(std::string_view host, const std::vector<int>& ports);
    /// Replaces the connections: a socket for each port and then, with failover on, HTTP for each port.
    void setServer(std::string_view host, const std::vector<int>& ports);
    void disconnect();
    [[nodiscard]] bool isReady() const;

    /// Read only when connections are built.
    void enableHTTPFailover() { _isHTTPFailoverEnabled = true; }
    void disableHTTPFailover() { _isHTTPFailoverEnabled = false; }
    [[nodiscard]] bool isHTTPFailoverEnabled() const { return _isHTTPFailoverEnabled; }

    /// Fetches an XML file, by http, https or a local path, applies its settings, adds its connections and connects.
    void loadConfig(std::string_view url);

    /// The current client, as its global custom client if it has one. Null unless ready and named by the server.
    [[nodiscard]] std::shared_ptr<IClient> self() const;
    /// Empty while there is no session.
    [[nodiscard]] const std::string& getSessionID() const { return _sessionID; }

    [[nodiscard]] Server& getServer() const { return *_server; }
    [[nodiscard]] MessageManager& getMessageManager() const { return *_messageManager; }
    [[nodiscard]] AccountManager& getAccountManager() const { return *_accountManager; }
    [[nodiscard]] RoomManager& getRoomManager() const { return *_roomManager; }
    [[nodiscard]] ConnectionManager& getConnectionManager() const { return *_connectionManager; }
    [[nodiscard]] ClientManager& getClientManager() const { return *_clientManager; }
    [[nodiscard]] ConnectionMonitor& getConnectionMonitor() const { return *_connectionMonitor; }
    [[nodiscard]] Logger& getLog() const { return *_log; }
    [[nodiscard]] const System& getSystem() const { return _system; }

    void updateSnapshot(const std::shared_ptr<Snapshot>& snapshot);

    /// Creates the statistics, which start sampling at once. Statistics that exist are left as they are.
    void enableStatistics();
    void disableStatistics();
    /// Null until `enableStatistics`.
    [[nodiscard]] Statistics* getStatistics() const { return _statistics.get(); }

    /// Closes the link and releases what the library holds. The facade cannot connect again.
    void dispose();

    // For the library's own use.

    void setSessionID(std::string id) { _sessionID = std::move(id); }
    /// Adds a connection of a `ConnectionType` to the manager; throws `Error` for any other type.
    void buildConnection(std::string_view host, int port, std::string_view type, platform::Milliseconds sendDelay);
    [[nodiscard]] SnapshotManager& getSnapshotManager() const { return *_snapshotManager; }
    [[nodiscard]] CoreMessageListener& getCoreMessageListener() const { return *_coreMessageListener; }
    [[nodiscard]] platform::Scheduler& getScheduler() const { return _scheduler; }
    [[nodiscard]] platform::LocalStores& getLocalStores() const { return _stores; }
    [[nodiscard]] platform::HttpClient& getHttpClient() const { return _http; }

private:
    void buildManagers();
    bool replaceConnections(const std::string& host, const std::vector<int>& ports);
    void registerHandshakeListeners();
    void onServerHello(const Message& message);
    void onConnectionRefused(const Message& message);
    void onDisconnect();

    platform::Scheduler& _scheduler;
    platform::LocalStores& _stores;
    platform::HttpClient& _http;
    System _system;
    std::string _sessionID;
    bool _isHTTPFailoverEnabled = true;
    bool _isDisposed = false;

    // In the order in which they are built; each may use those above it until it is destroyed.
    std::unique_ptr<Logger> _log;
    std::unique_ptr<ConnectionManager> _connectionManager;
    std::unique_ptr<RoomManager> _roomManager;
    std::unique_ptr<MessageManager> _messageManager;
    std::unique_ptr<Server> _server;
    std::unique_ptr<AccountManager> _accountManager;
    std::unique_ptr<ClientManager> _clientManager;
    std::unique_ptr<SnapshotManager> _snapshotManager;
    std::unique_ptr<CoreMessageListener> _coreMessageListener;
    std::unique_ptr<CoreEventLogger> _coreEventLogger;
    std::unique_ptr<ConnectionMonitor> _connectionMonitor;
    std::unique_ptr<LogTracer> _logTracer;
    std::unique_ptr<Statistics> _statistics;
    std::unique_ptr<ConfigurationLoader> _configurationLoader;
};

}  // namespace syndar
