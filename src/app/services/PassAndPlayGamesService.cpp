/*
 * Holds the games in memory and mirrors them in a local store. The store is read once, on
 * construction; after that lookups are answered from memory, and each save or deletion writes the
 * whole list again. Records that cannot be decoded are set aside on reading and go back into the
 * store with every write.
 */
#include "app/services/PassAndPlayGamesService.h"

#include "app/services/PassAndPlayRecordCodec.h"
#include "platform/runtime/LocalStores.h"
#include "platform/runtime/Trace.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

constexpr std::string_view GAMES_FIELD = "games";

// `auto&` lets the one function serve both the const and the changing methods, with the matching
// kind of iterator.
auto findByID(auto& games, std::string_view gameID) {
    return std::ranges::find_if(games, [gameID](const auto& game) { return game->gameVO->gameID == gameID; });
}

}  // namespace

PassAndPlayGamesService::PassAndPlayGamesService(platform::LocalStores& stores)
    : _store(stores.open(STORE_NAME)), _aliases(stores.aliases()) {
    read();
}

void PassAndPlayGamesService::deleteGame(std::string_view gameID) {
    if (const auto stored = findByID(_games, gameID); stored != _games.end()) {
        _games.erase(stored);
    }
    write();
}

void PassAndPlayGamesService::saveGame(std::shared_ptr<PassAndPlayGameVO> game) {
    // A game with a known ID takes the place of the old record, so an ID occurs once and the order
    // of the list stays.
    if (const auto stored = findByID(_games, game->gameVO->gameID); stored != _games.end()) {
        *stored = std::move(game);
    } else {
        _games.push_back(std::move(game));
    }
    write();
}

std::shared_ptr<PassAndPlayGameVO> PassAndPlayGamesService::findGame(std::string_view gameID) const {
    const auto stored = findByID(_games, gameID);
    return stored != _games.end() ? *stored : nullptr;
}

GameList PassAndPlayGamesService::gamesListAsGameVOs() const {
    GameList list;
    for (const auto& game : _games) {
        // The list shares its `GameVO` objects with the stored records, so a later move shows in
        // it too.
        list.push_back(game->gameVO);
    }
    return list;
}

void PassAndPlayGamesService::read() {
    const auto& field = _store.get(GAMES_FIELD);
    if (const auto* records = field.asList()) {
        const PassAndPlayRecordCodec codec(_aliases);
        for (const auto& record : *records) {
            if (auto game = codec.decode(record)) {
                _games.push_back(std::move(game));
            } else {
                _malformedRecords.push_back(record);
            }
        }
    } else if (!field.isNone()) {
        // The field holds something other than a list, and is kept whole as a single unreadable
        // record.
        _malformedRecords.push_back(field);
    }
    if (!_malformedRecords.empty()) {
        platform::traceError("Skipped unreadable pass-and-play games: " + std::to_string(_malformedRecords.size()));
    }
}

void PassAndPlayGamesService::write() {
    const PassAndPlayRecordCodec codec(_aliases);
    // Starts from a copy, since the unreadable records are needed again for the next write.
    auto records = _malformedRecords;
    for (const auto& game : _games) {
        records.push_back(codec.encode(*game));
    }
    // True only when neither games nor unreadable records are left.
    if (records.empty()) {
        _store.clear();
    } else {
        _store.set(GAMES_FIELD,
                   platform::StoredValue::list(std::move(records), _aliases.aliasOf<PassAndPlayGameList>()));
    }
    // The store logs a failure. The game goes on in memory, and the next save tries again.
    _store.flush();
}

}  // namespace tessaro
