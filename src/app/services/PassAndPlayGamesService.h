#pragma once

#include "app/services/IPassAndPlayGamesService.h"
#include "platform/runtime/StoredValue.h"

namespace platform {
class ClassAliases;
class LocalStore;
class LocalStores;
}  // namespace platform

namespace tessaro {

/// Keeps the pass-and-play games in their local store. `BootstrapClassAliases` must have run before it is made.
class PassAndPlayGamesService final : public IPassAndPlayGamesService {
public:
    static constexpr std::string_view STORE_NAME = "Tessaro.PassAndPlayGames";

    explicit PassAndPlayGamesService(platform::LocalStores& stores);

    void deleteGame(std::string_view gameID) override;
    void saveGame(std::shared_ptr<PassAndPlayGameVO> game) override;
    [[nodiscard]] std::shared_ptr<PassAndPlayGameVO> findGame(std::string_view gameID) const override;
    [[nodiscard]] const PassAndPlayGameList& games() const override { return _games; }
    [[nodiscard]] GameList gamesListAsGameVOs() const override;

private:
    void read();
    void write();

    platform::LocalStore& _store;
    const platform::ClassAliases& _aliases;
    PassAndPlayGameList _games;

    /// Records that could not be read. They are written back as they were, for whoever can make sense of them.
    platform::StoredValue::List _malformedRecords;
};

}  // namespace tessaro
