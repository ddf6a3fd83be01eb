/*
 * Builds the store, the games service and the connection service on a temporary folder and records
 * the events they send. The bus, the random generator and the scheduler last as long as the
 * device, while restart() replaces the parts built on the folder, so listeners and recorded events
 * carry on across it. References taken from service(), games() or store() must not be used after a
 * restart.
 */
#pragma once

#include "app/bootstraps/BootstrapClassAliases.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/services/PassAndPlayConnectionService.h"
#include "app/services/PassAndPlayGamesService.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/LocalStores.h"
#include "platform/runtime/Random.h"
#include "support/app/GameRecords.h"
#include "support/common/TemporaryFolder.h"
#include "support/platform/ManualScheduler.h"

#include <optional>
#include <tuple>
#include <vector>

namespace support {

/// The pass-and-play services on a data folder of their own, with a record of what they send.
class PassAndPlayDevice {
public:
    explicit PassAndPlayDevice(std::uint64_t seed = 1) : random(seed) {
        for (const auto type : {tessaro::GameUpdateEvent::JOIN_GAME, tessaro::GameUpdateEvent::TURN_TAKEN}) {
            bus.addEventListener(type, &bus,
                                 [this](const tessaro::GameUpdateEvent& event) { updates.push_back(event); });
        }
        bus.addEventListener(tessaro::LoadingStatusEvent::FAILED, &bus, [this] { ++failures; });
        restart();
    }

    /// Forgets everything that is not in the data folder.
    void restart() {
        // Taken down from user to used: the connection service refers to the games service, which
        // is built on the stores. The aliases are applied to the new stores before the games
        // service is built on them.
        _service.reset();
        _games.reset();
        _stores.emplace(_folder.path());
        const tessaro::BootstrapClassAliases aliases(_stores->aliases());
        _games.emplace(*_stores);
        _service.emplace(bus, *_games, _scheduler, random);
    }

    /// Starts a game of Ann against Bob.
    std::shared_ptr<tessaro::PassAndPlayGameVO> createGame() {
        service().createGame(tessaro::TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann");
        // A new game goes to the end of the list, so the last one is the game just created.
        return games().games().back();
    }

    tessaro::IServerConnectionService& service() { return *_service; }
    tessaro::IPassAndPlayGamesService& games() { return *_games; }
    platform::LocalStore& store() { return _stores->open(tessaro::PassAndPlayGamesService::STORE_NAME); }
    [[nodiscard]] std::filesystem::path storeFile() const {
        return _stores->fileOf(tessaro::PassAndPlayGamesService::STORE_NAME);
    }

    platform::EventDispatcher bus;
    platform::Random random;
    std::vector<tessaro::GameUpdateEvent> updates;
    int failures = 0;

private:
    // Declared before the stores, so that the folder outlives them when the device is destroyed.
    TemporaryFolder _folder;
    ManualScheduler _scheduler;
    std::optional<platform::LocalStores> _stores;
    std::optional<tessaro::PassAndPlayGamesService> _games;
    std::optional<tessaro::PassAndPlayConnectionService> _service;
};

}  // namespace support
