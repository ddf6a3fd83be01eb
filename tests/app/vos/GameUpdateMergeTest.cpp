/*
 * Runs each merge rule on the same known game and checks exactly which fields it copies from an
 * update. The updates differ from that game in every listed field, so a field that equals the
 * update afterwards must have been copied. A table of named comparisons turns each outcome into a
 * string of field names, which is matched against the expected string. A field that has no entry
 * in the table is not checked.
 */
#include "app/vos/GameUpdateMerge.h"

#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using support::cards;

// Pairs a field's name with a comparison of that field in two records. The std::function hides the
// member's type, so fields of different types fit in one array.
struct Field {
    std::string_view name;
    std::function<bool(const GameVO&, const GameVO&)> differs;
};

template <auto member>
Field field(std::string_view name) {
    // The member pointer is a template argument, so the lambda needs no capture. The member's type
    // must support !=.
    return {name, [](const GameVO& a, const GameVO& b) { return a.*member != b.*member; }};
}

// The order of the entries is the order of the names in each result, so the expected strings below
// have to list their fields in this order too.
const Field FIELDS[] = {
    field<&GameVO::gameID>("gameID"),
    field<&GameVO::gameState>("gameState"),
    field<&GameVO::gameMode>("gameMode"),
    field<&GameVO::stake>("stake"),
    field<&GameVO::chatAllowed>("chatAllowed"),
    field<&GameVO::timeRemainingThisTurn>("timeRemainingThisTurn"),
    field<&GameVO::cardsOnBoard>("cardsOnBoard"),
    field<&GameVO::cardsLeftInBag>("cardsLeftInBag"),
    field<&GameVO::isMyTurn>("isMyTurn"),
    field<&GameVO::playersScore>("playersScore"),
    field<&GameVO::playersRack>("playersRack"),
    field<&GameVO::playerNumberOfPassesUntilAutoResign>("playerNumberOfPassesUntilAutoResign"),
    field<&GameVO::opponentName>("opponentName"),
    field<&GameVO::opponentRank>("opponentRank"),
    field<&GameVO::opponentScore>("opponentScore"),
    field<&GameVO::opponentRack>("opponentRack"),
    field<&GameVO::hasSeenEndOfGame>("hasSeenEndOfGame"),
    field<&GameVO::opponentFacebookID>("opponentFacebookID"),
    field<&GameVO::playerName>("playerName"),
};

/// The names of the fields in which the two records differ, or agree.
std::string fieldsWhere(bool differ, const GameVO& a, const GameVO& b) {
    std::string names;
    for (const Field& each : FIELDS) {
        // Passing true collects the fields that differ, false those that are equal.
        if (each.differs(a, b) == differ) {
            // The space goes before every name but the first, so the result has no stray space
            // that would spoil the comparison with a literal.
            names += (names.empty() ? "" : " ") + std::string(each.name);
        }
    }
    return names;
}

// The game that every case starts from. Its scores are above zero and its racks are filled, so
// copying a zero or a missing rack shows up as a change.
GameVO openGame() {
    return {
        .gameID = "game1",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_PLAYING),
        .gameMode = std::string(TessaroGameConstants::FRIENDLY_GAME),
        .stake = 2,
        .chatAllowed = true,
        .timeRemainingThisTurn = 30000,
        .cardsOnBoard = cards("7H@8,8"),
        .cardsLeftInBag = 40,
        .isMyTurn = false,
        .playersScore = 10,
        .playersRack = cards("2C 3C"),
        .playerNumberOfPassesUntilAutoResign = 3,
        .opponentName = "Anna",
        .opponentRank = "3",
        .opponentScore = 20,
        .opponentRack = cards("4D"),
        .hasSeenEndOfGame = false,
        .opponentFacebookID = "1815",
        .playerName = "Ada",
    };
}

/// Differs from the open game in every field.
GameVO fullUpdate() {
    return {
        .gameID = "game2",
        .gameState = std::string(TessaroGameConstants::GAMESTATE_OVER),
        .gameMode = std::string(TessaroGameConstants::RANKED_GAME),
        .stake = 5,
        .chatAllowed = false,
        .timeRemainingThisTurn = 0,
        .cardsOnBoard = cards("7H@8,8 7C@8,9"),
        .cardsLeftInBag = 38,
        .isMyTurn = true,
        .playersScore = 50,
        .playersRack = cards("5S"),
        .playerNumberOfPassesUntilAutoResign = 2,
        .opponentName = "Bea",
        .opponentRank = "7",
        .opponentScore = 60,
        .opponentRack = CardList{},
        .hasSeenEndOfGame = true,
        .opponentFacebookID = "1914",
        .playerName = std::nullopt,
    };
}

/// Reports what every update reports and leaves the rest at "not reported".
GameVO sparseUpdate() {
    // Starting from the full update keeps the remaining fields different from the open game, which
    // the comparison relies on. The remaining time of 0 is carried over as a reported value.
    GameVO update = fullUpdate();
    update.cardsOnBoard = {};
    // Zero would be a real count, that of an empty bag, so -1 marks the missing one.
    update.cardsLeftInBag = -1;
    // The rules treat these zeros differently: a merge with a move copies them, while the game
    // page keeps the scores 10 and 20.
    update.playersScore = 0;
    update.opponentScore = 0;
    update.playersRack = std::nullopt;
    update.opponentRack = std::nullopt;
    update.opponentRank = "";
    return update;
}

TEST(GameUpdateMerge, EachRuleCopiesItsOwnFieldsAndNoOthers) {
    using Merge = std::function<void(GameVO&, const GameVO&)>;
    // Fixing the last argument gives both variants the signature of the game page rule, so one
    // table can hold all three.
    const Merge withMove = [](GameVO& game, const GameVO& update) {
        GameUpdateMerge::intoCurrentGame(game, update, true);
    };
    const Merge withoutMove = [](GameVO& game, const GameVO& update) {
        GameUpdateMerge::intoCurrentGame(game, update, false);
    };
    const Merge page = GameUpdateMerge::intoGameStatus;
    // Shared by the two cases without a move. The names appended to it come later in the field
    // table, which keeps the order right.
    const std::string always = "timeRemainingThisTurn cardsLeftInBag isMyTurn playersRack "
                               "playerNumberOfPassesUntilAutoResign";
    const struct {
        const char* rule;
        Merge merge;
        GameVO update;
        std::string copied;
    } cases[] = {
        {"current game, with a move", withMove, fullUpdate(),
         "timeRemainingThisTurn cardsLeftInBag isMyTurn playersScore playersRack playerNumberOfPassesUntilAutoResign "
         "opponentScore opponentRack"},
        // Whatever the update reports, and whatever it leaves out.
        {"current game, with a move, sparse", withMove, sparseUpdate(),
         "timeRemainingThisTurn cardsLeftInBag isMyTurn playersScore playersRack playerNumberOfPassesUntilAutoResign "
         "opponentScore opponentRack"},
        {"current game, without a move", withoutMove, fullUpdate(), always + " opponentName opponentRank"},
        {"current game, without a move, sparse", withoutMove, sparseUpdate(), always + " opponentName opponentRank"},
        {"game page", page, fullUpdate(),
         "gameState timeRemainingThisTurn cardsOnBoard cardsLeftInBag isMyTurn playersScore playersRack opponentRank "
         "opponentScore opponentRack hasSeenEndOfGame"},
        {"game page, sparse", page, sparseUpdate(), "gameState timeRemainingThisTurn isMyTurn hasSeenEndOfGame"},
    };
    for (const auto& [rule, merge, update, copied] : cases) {
        // The merge changes its first argument in place, so an untouched copy is kept to compare
        // with.
        const GameVO before = openGame();
        GameVO game = before;
        merge(game, update);
        // With a move and the full update, playersScore goes from 10 to 50 and is named, while
        // stake stays at 2 and is not.
        EXPECT_EQ(fieldsWhere(true, before, game), copied) << rule;
        // What changed took the update's value.
        EXPECT_EQ(fieldsWhere(false, game, update), copied) << rule;
    }
}

}  // namespace
}  // namespace tessaro
