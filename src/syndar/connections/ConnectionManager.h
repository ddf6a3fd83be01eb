#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "syndar/connections/ConnectionManagerEvent.h"
#include "syndar/connections/ConnectionState.h"
#include "syndar/connections/IConnection.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace syndar {

class IDataStore;
class Logger;
class Syndar;

/// Holds a facade's connections and runs rounds over them: from the most recent valid one, each at most once, until
/// one is ready. It also keeps the addresses that the server has assigned, for a time, to each requested host.
///
/// Any listener may connect or disconnect. The later request wins, and the round that it interrupts goes no further.
class ConnectionManager final : public platform::EventDispatcher {
public:
    /// Read when a manager is built.
    static inline platform::Milliseconds DEFAULT_READY_TIMEOUT{10'000};

    explicit ConnectionManager(Syndar& syndar);
    ~ConnectionManager() override;

    void addConnection(const std::shared_ptr<IConnection>& connection);
    /// Disconnects it too. True when it was in the list.
    bool removeConnection(std::shared_ptr<IConnection> connection);
    void removeAllConnections();
    [[nodiscard]] std::vector<std::shared_ptr<IConnection>> getConnections() const { return _connections; }

    /// Starts a round, after ending whatever is running.
    void connect();
    void disconnect();

    [[nodiscard]] bool isReady() const { return _connectionState == ConnectionState::READY; }
    [[nodiscard]] ConnectionState getConnectionState() const { return _connectionState; }
    [[nodiscard]] std::shared_ptr<IConnection> getActiveConnection() const { return _activeConnection; }
    [[nodiscard]] std::shared_ptr<IConnection> getInProgressConnection() const { return _inProgressConnection; }

    /// How long each attempt may take to become ready.
    [[nodiscard]] platform::Milliseconds getReadyTimeout() const { return _readyTimeout; }
    void setReadyTimeout(platform::Milliseconds timeout);

    /// The address assigned for the host while it lasts, else the host itself.
    [[nodiscard]] std::string getAffinity(const std::string& requestedHost);
    /// Refuses anything but a host name or an IP literal. Without a finite duration the address serves only the
    /// attempt in progress.
    void setAffinity(const std::string& requestedHost, const std::string& address, double minutes);
    void clearAffinity(const std::string& requestedHost);
    /// Global affinity is shared by all facades and kept across runs; any other ends with this manager.
    void setGlobalAffinity(bool isGlobal);

    [[nodiscard]] int getReadyCount() const { return _readyCount; }
    /// This and the next two count rounds since the last `READY`.
    [[nodiscard]] int getConnectAttemptCount() const { return _connectAttemptCount; }
    [[nodiscard]] int getConnectAbortCount() const { return _connectAbortCount; }
    [[nodiscard]] int getConnectFailedCount() const { return _connectFailedCount; }

    void dispose();

private:
    using Round = std::uint64_t;

    static constexpr std::string_view TAG = "[CONNECTION_MANAGER] ";

    void endWhatIsRunning();
    void closeActiveConnection();
    void abortAttempt();
    void finishClosing();
    void findValidConnection();
    void tryNextConnection();
    void failRound(std::string_view status);
    void listenTo(IConnection& connection);
    void releaseConnectionInProgress();
    void onReady(const ConnectionEvent& event);
    void onConnectFailure(const ConnectionEvent& event);
    void onDisconnect(const ConnectionEvent& event);
    [[nodiscard]] bool hasFailed(const std::shared_ptr<IConnection>& connection) const;

    Syndar& _syndar;
    Logger& _log;
    std::vector<std::shared_ptr<IConnection>> _connections;
    std::vector<std::shared_ptr<IConnection>> _attemptedConnections;
    std::shared_ptr<IConnection> _activeConnection;
    std::shared_ptr<IConnection> _inProgressConnection;
    std::size_t _currentConnectionIndex = 0;
    ConnectionState _connectionState = ConnectionState::NOT_CONNECTED;
    /// Changes whenever a round starts or ends, so that the code of an earlier one can tell that it was overtaken.
    Round _round = 0;
    platform::Milliseconds _readyTimeout{};
    int _readyCount = 0;
    int _connectAttemptCount = 0;
    int _connectAbortCount = 0;
    int _connectFailedCount = 0;
    std::unique_ptr<IDataStore> _affinityData;
    std::map<std::string, std::string> _affinityOfThisAttempt;
};

}  // namespace syndar
