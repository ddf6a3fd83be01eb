#pragma once

#include "app/services/PassAndPlayConnectionService.h"
#include "app/services/PassAndPlayGamesService.h"
#include "app/services/SyndarConnectionService.h"
#include "app/vos/IServerSettingsVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/injection/Injector.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/LocalStores.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SystemScheduler.h"
#include "support/common/TemporaryFolder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// The game server as the settings name it.
class FixedServerSettings final : public tessaro::IServerSettingsVO {
public:
    explicit FixedServerSettings(std::string port) : port(std::move(port)) {}

    [[nodiscard]] std::string serverIPAddress() const override { return "127.0.0.1"; }
    [[nodiscard]] std::string serverPort() const override { return port; }
    [[nodiscard]] bool debugMode() const override { return false; }

    std::string port;
};

/// One device's online game service, on a data folder and a bus of its own, against a real server on loopback. It
/// keeps a copy of every event that the service sends, and whatever waits runs the event loop meanwhile.
class OnlineGateway : public platform::Owner {
public:
    explicit OnlineGateway(std::uint16_t port) : OnlineGateway(std::to_string(port)) {}
    /// With the port as the settings give it, which may be no number at all.
    explicit OnlineGateway(std::string port);
    ~OnlineGateway() override;

    [[nodiscard]] tessaro::SyndarConnectionService& service() const { return *_service; }

    /// "NAME@example.com", the address under which `createAccount` signs a player up.
    [[nodiscard]] static std::string addressOf(const std::string& name) { return name + "@example.com"; }

    /// Finds no account for the player's address, makes one and returns its id.
    std::string createAccount(const std::string& name, const std::string& password);
    /// Returns once the server has accepted the login.
    void logIn(const std::string& userID, const std::string& password);

    /// Its pass-and-play games, which the online list shows after the server's.
    void storeLocalGame(const std::string& secondPlayer);
    [[nodiscard]] tessaro::IPassAndPlayGamesService& localGames() { return *_localGames; }

    /// As if a pass-and-play game were open: the context has bound the other service.
    void openLocalGame() { _injector.mapValue<tessaro::IServerConnectionService>(*_passAndPlay); }

    /// Waits for the next event of that type that it has not yet returned. Throws if none comes in time.
    template <class E>
    const E& next(platform::EventType<E> type) {
        return dynamic_cast<const E&>(awaitNext(type.text()));
    }

    /// Whether such an event arrives within `patience`, without taking it.
    [[nodiscard]] bool hears(std::string_view type, std::chrono::milliseconds patience = std::chrono::seconds{10});

    /// The types of every event so far, oldest first, and those that arrive while the event loop runs for `duration`.
    [[nodiscard]] std::vector<std::string> eventsAfter(std::chrono::milliseconds duration);
    [[nodiscard]] const std::vector<std::string>& events() const { return _types; }
    void forgetEvents();

    /// Whether a START has come since the last COMPLETE or FAILED.
    [[nodiscard]] bool showsDial() const { return _showsDial; }

    /// Waits until `condition` holds; throws if it does not in time.
    static void waitFor(const std::function<bool()>& condition, std::string_view what);

private:
    template <class E>
    void keep(platform::EventType<E> type) {
        _bus.addEventListener(type, this, [this](const E& event) {
            _received.push_back(std::make_shared<E>(event));
            _types.emplace_back(event.type());
        });
    }

    const platform::Event& awaitNext(std::string_view type);

    TemporaryFolder _folder;
    platform::SystemScheduler _scheduler;
    platform::LocalStores _stores{_folder.path()};
    platform::HttpClient _http{_scheduler};
    platform::EventDispatcher _bus;
    platform::Random _random{1};
    platform::Injector _injector;
    FixedServerSettings _settings;
    std::shared_ptr<tessaro::PassAndPlayGamesService> _localGames;
    std::shared_ptr<tessaro::PassAndPlayConnectionService> _passAndPlay;
    std::shared_ptr<tessaro::SyndarConnectionService> _service;

    std::vector<std::shared_ptr<const platform::Event>> _received;
    std::vector<std::string> _types;
    std::map<std::string, std::size_t, std::less<>> _taken;
    bool _showsDial = false;
};

}  // namespace support
