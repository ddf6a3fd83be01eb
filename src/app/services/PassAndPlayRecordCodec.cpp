/*
 * Translates a game between its C++ objects and the tagged values of a local store. A table for
 * each record class pairs stored names with members, and `Writer` and `Reader` both walk the same
 * tables, so the two directions cannot drift apart. Their overloads call each other by the type of
 * the member, from the game down through racks, moves and cards. Reading is all or nothing: one
 * bad value anywhere makes `decode` return null.
 */
#include "app/services/PassAndPlayRecordCodec.h"

#include "platform/runtime/ClassAliases.h"
#include "tessaro/Dealing.h"

#include <algorithm>
#include <concepts>
#include <tuple>
#include <utility>

namespace tessaro {

namespace {

using platform::StoredValue;

// Ties a stored name to a member of `Record`, so that one table entry serves for both reading and
// writing.
template <class Record, class Value>
struct Field {
    std::string_view name;
    Value Record::* member;
};

// Finds both types from the member pointer, so the tables need not spell them out.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

/// The stored fields of each record class. Their names are part of the stored format.
template <class Record>
constexpr auto FIELDS = nullptr;

// A type counts as a record once it has its own `FIELDS` table; for others the general `nullptr`
// version applies. This is what steers the overloads below.
template <class T>
concept StoredRecord = !std::is_null_pointer_v<decltype(FIELDS<T>)>;

// Values are looked up by name, so the order of entries may change. A changed name no longer finds
// what older stores hold, and an entry that cannot be read makes the whole record unreadable.
template <>
constexpr auto FIELDS<CardVO> = std::tuple{
    Field{"suit", &CardVO::suit}, Field{"pips", &CardVO::pips},           Field{"x", &CardVO::x},
    Field{"y", &CardVO::y},       Field{"wasPlayed", &CardVO::wasPlayed}, Field{"isJoker", &CardVO::isJoker},
    Field{"name", &CardVO::name},
};

template <>
constexpr auto FIELDS<RackVO> = std::tuple{
    Field{"CardsPlayed", &RackVO::CardsPlayed},       Field{"RackType", &RackVO::RackType},
    Field{"RackHandFormed", &RackVO::RackHandFormed}, Field{"RackScore", &RackVO::RackScore},
    Field{"RackMultiplier", &RackVO::RackMultiplier}, Field{"rackContents", &RackVO::rackContents},
};

template <>
constexpr auto FIELDS<HandVO> = std::tuple{
    Field{"type", &HandVO::type},
    Field{"score", &HandVO::score},
    Field{"multiplier", &HandVO::multiplier},
    Field{"cards", &HandVO::cards},
};

template <>
constexpr auto FIELDS<MoveVO> = std::tuple{
    Field{"MoveWasLegal", &MoveVO::MoveWasLegal},
    Field{"message", &MoveVO::message},
    Field{"extraInformation", &MoveVO::extraInformation},
    Field{"racksCreated", &MoveVO::racksCreated},
    Field{"moveType", &MoveVO::moveType},
    Field{"jokersUsed", &MoveVO::jokersUsed},
    Field{"score", &MoveVO::score},
    Field{"playerID", &MoveVO::playerID},
    Field{"userName", &MoveVO::userName},
    Field{"cardsUsed", &MoveVO::cardsUsed},
    Field{"handsPlayed", &MoveVO::handsPlayed},
};

template <>
constexpr auto FIELDS<GameVO> = std::tuple{
    Field{"gameID", &GameVO::gameID},
    Field{"gameState", &GameVO::gameState},
    Field{"gameMode", &GameVO::gameMode},
    Field{"stake", &GameVO::stake},
    Field{"chatAllowed", &GameVO::chatAllowed},
    Field{"timeRemainingThisTurn", &GameVO::timeRemainingThisTurn},
    Field{"cardsOnBoard", &GameVO::cardsOnBoard},
    Field{"cardsLeftInBag", &GameVO::cardsLeftInBag},
    Field{"isMyTurn", &GameVO::isMyTurn},
    Field{"playersScore", &GameVO::playersScore},
    Field{"playersRack", &GameVO::playersRack},
    Field{"playerNumberOfPassesUntilAutoResign", &GameVO::playerNumberOfPassesUntilAutoResign},
    Field{"opponentName", &GameVO::opponentName},
    Field{"opponentRank", &GameVO::opponentRank},
    Field{"opponentScore", &GameVO::opponentScore},
    Field{"opponentRack", &GameVO::opponentRack},
    Field{"hasSeenEndOfGame", &GameVO::hasSeenEndOfGame},
    Field{"opponentFacebookID", &GameVO::opponentFacebookID},
    Field{"playerName", &GameVO::playerName},
};

// The outermost table: the visible game is one nested record, and beside it stand the deck and the
// counts that the referee needs to go on.
template <>
constexpr auto FIELDS<PassAndPlayGameVO> = std::tuple{
    Field{"gameVO", &PassAndPlayGameVO::gameVO},
    Field{"deck", &PassAndPlayGameVO::deck},
    Field{"lastMove", &PassAndPlayGameVO::lastMove},
    Field{"playersConsecutivePasses", &PassAndPlayGameVO::playersConsecutivePasses},
    Field{"opponentConsecutivePasses", &PassAndPlayGameVO::opponentConsecutivePasses},
    Field{"cardsDealtToPlayer", &PassAndPlayGameVO::cardsDealtToPlayer},
    Field{"cardsDealtToPlayerOpponent", &PassAndPlayGameVO::cardsDealtToPlayerOpponent},
};

struct Writer {
    // Takes what a `StoredValue` can be made from directly; the overloads below break the other
    // types down until they reach this one.
    template <std::convertible_to<StoredValue> Plain>
    [[nodiscard]] StoredValue write(const Plain& value) const {
        return value;
    }

    // An empty optional becomes a none value, which `Reader` turns back into an empty optional.
    template <class T>
    [[nodiscard]] StoredValue write(const std::optional<T>& value) const {
        return value ? write(*value) : StoredValue();
    }

    template <class T>
    [[nodiscard]] StoredValue write(const std::shared_ptr<T>& value) const {
        return value ? write(*value) : StoredValue();
    }

    // The alias belongs to the list type, not to its items, and `Reader` compares it.
    template <class T>
    [[nodiscard]] StoredValue write(const std::vector<T>& list) const {
        StoredValue::List items;
        items.reserve(list.size());
        for (const auto& item : list) {
            items.push_back(write(item));
        }
        return StoredValue::list(std::move(items), aliases.aliasOf<std::vector<T>>());
    }

    template <StoredRecord Record>
    [[nodiscard]] StoredValue write(const Record& record) const {
        auto stored = StoredValue::record({}, aliases.aliasOf<Record>());
        // Unfolds the table into one `set` for each entry, in order. A `CardVO` gives seven, from
        // "suit" to "name".
        std::apply([&](const auto&... field) { (stored.set(field.name, write(record.*field.member)), ...); },
                   FIELDS<Record>);
        return stored;
    }

    const platform::ClassAliases& aliases;
};

/// Each `read` says whether the stored value was of the kind of its target.
struct Reader {
    template <class T>
    static bool assign(std::optional<T> value, T& target) {
        // On a mismatch the target keeps what it had, and the false result travels up to `decode`.
        if (value) {
            target = std::move(*value);
        }
        return value.has_value();
    }

    static bool read(const StoredValue& stored, bool& flag) { return assign(stored.asFlag(), flag); }
    static bool read(const StoredValue& stored, int& number) { return assign(stored.asInt(), number); }
    static bool read(const StoredValue& stored, double& number) { return assign(stored.asNumber(), number); }
    static bool read(const StoredValue& stored, std::string& text) { return assign(stored.asText(), text); }

    template <class T>
    bool read(const StoredValue& stored, std::optional<T>& value) const {
        // None counts as a good read and leaves the optional as it was, which is empty in a newly
        // made record. So a member that must be there needs a check of its own, as the racks get
        // in `decode`.
        if (stored.isNone()) {
            return true;
        }
        value = T();
        return read(stored, *value);
    }

    template <class T>
    bool read(const StoredValue& stored, std::shared_ptr<T>& value) const {
        // Unlike an optional, a pointer gets its object whatever is stored, and the read succeeds
        // only if that object does. After a good read it is therefore not null, which lets
        // `decode` follow `game->gameVO` unchecked.
        value = std::make_shared<T>();
        return read(stored, *value);
    }

    template <class T>
    bool read(const StoredValue& stored, std::vector<T>& list) const {
        const auto* items = stored.asList();
        if (items == nullptr || stored.alias() != aliases.aliasOf<std::vector<T>>()) {
            return false;
        }
        list.clear();
        // Each item is read straight into a new element, and the first bad one stops the loop. The
        // list may then be half filled, but `decode` throws the whole game away.
        return std::ranges::all_of(*items, [&](const StoredValue& item) { return read(item, list.emplace_back()); });
    }

    template <StoredRecord Record>
    bool read(const StoredValue& stored, Record& record) const {
        const auto readAll = [&](const auto&... field) {
            // Stops at the first field that fails, so the fields after it keep their defaults.
            return (read(stored[field.name], record.*field.member) && ...);
        };
        // The alias is compared first, so a record of another class is turned down before its
        // fields are looked at.
        return stored.alias() == aliases.aliasOf<Record>() && std::apply(readAll, FIELDS<Record>);
    }

    const platform::ClassAliases& aliases;
};

}  // namespace

StoredValue PassAndPlayRecordCodec::encode(const PassAndPlayGameVO& game) const {
    return Writer{_aliases}.write(game);
}

std::shared_ptr<PassAndPlayGameVO> PassAndPlayRecordCodec::decode(const StoredValue& stored) const {
    std::shared_ptr<PassAndPlayGameVO> game;
    // The order matters: `game->gameVO` may be followed only once the read has succeeded. Both
    // racks are optional in the format but needed for play, and an empty ID would match the state
    // in which no game is open.
    const bool isWhole = Reader{_aliases}.read(stored, game) && !game->gameVO->gameID.empty() &&
                         game->gameVO->playersRack && game->gameVO->opponentRack;
    if (!isWhole) {
        return nullptr;
    }
    // Earlier versions went on counting jokers that an empty deck would never deal.
    game->gameVO->cardsLeftInBag = bagCount(game->deck, game->cardsDealtToPlayer, game->cardsDealtToPlayerOpponent);
    return game;
}

}  // namespace tessaro
