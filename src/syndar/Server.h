#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "syndar/ServerEvent.h"
#include "syndar/VersionNumber.h"
#include "syndar/hrx/Argument.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace syndar {

class Syndar;
struct Message;

/// The server as a whole: its modules, its clock and its administration. Results arrive as `ServerEvent`s.
class Server final : public platform::EventDispatcher {
public:
    explicit Server(Syndar& syndar);

    void sendModuleMessage(std::string_view moduleID, std::string_view messageName,
                           const ModuleArguments& arguments = {});
    /// Sends an application's message to every client on the server.
    void sendMessage(std::string_view messageName, bool includeSelf = false, const IFilter* filter = nullptr,
                     const std::vector<Argument>& arguments = {});
    void syncTime();
    void watchForProcessedHRXs();
    void stopWatchingForProcessedHRXs();
    void resetHRXStats();
    void clearModuleCache();

    /// An estimate, in milliseconds since the Unix epoch. Not a number when there is nothing to base it on.
    [[nodiscard]] double getServerTime() const;
    /// From the latest handshake.
    [[nodiscard]] const std::optional<std::string>& getVersion() const { return _version; }
    [[nodiscard]] const std::optional<VersionNumber>& getHRXVersion() const { return _hrxVersion; }
    [[nodiscard]] bool isWatchingForProcessedHRXs() const { return _isWatchingForProcessedHRXs; }

    // For the library's own use.

    void setVersion(std::string version) { _version = std::move(version); }
    void setHRXVersion(VersionNumber version) { _hrxVersion = version; }
    void setIsWatchingForProcessedHRXs(bool isWatching) { _isWatchingForProcessedHRXs = isWatching; }
    void dispatchWatchForProcessedHRXsResult(std::string_view status);
    void dispatchStopWatchingForProcessedHRXsResult(std::string_view status);
    void dispatchHRXProcessed(HRXProcessingRecord record);
    void dispatchResetHRXStatsResult(std::string_view status);
    void fireTimeSync();
    void cleanup();

private:
    void onReady();
    void onTimeUpdate(const Message& message);

    Syndar& _syndar;
    std::optional<std::string> _version;
    std::optional<VersionNumber> _hrxVersion;
    double _lastKnownServerTime = NOT_A_NUMBER;
    platform::Milliseconds _localReferenceInstant{};
    bool _isWatchingForProcessedHRXs = false;
};

}  // namespace syndar
