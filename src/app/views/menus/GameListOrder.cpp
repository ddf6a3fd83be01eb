/*
 * Sorts the games by a chain of rules in which the first difference decides, and makes the short
 * label for an entry. Each rule yields an ordering where "less" means nearer the top; swapped
 * operands turn a rule round. Games equal by every rule keep the order they came in, because the
 * sort is stable.
 */
#include "app/views/menus/GameListOrder.h"

#include "app/constants/TessaroCopyConstants.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <compare>

namespace tessaro {
namespace {

namespace Constants = TessaroGameConstants;

constexpr std::size_t FINISHED_LABEL_LIMIT = 9;
constexpr std::size_t LABEL_LIMIT = 12;
constexpr std::string_view CUT_MARK = "...";

bool isPassAndPlay(const GameVO& game) {
    return game.gameMode == Constants::PASS_AND_PLAY_GAME;
}

/// Lower comes first. A state of no known kind counts as finished.
int stateRank(const GameVO& game) {
    if (game.gameState == Constants::GAMESTATE_PLAYING) {
        return 0;
    }
    return game.gameState == Constants::GAMESTATE_PREPARING ? 1 : 2;
}

int modeRank(const GameVO& game) {
    if (game.gameMode == Constants::ADRENALINE_GAME) {
        return 0;
    }
    return game.gameMode == Constants::RANKED_GAME ? 1 : 2;
}

std::strong_ordering compareOpponents(const GameVO& first, const GameVO& second) {
    if (first.opponentName.empty() || second.opponentName.empty()) {
        // False sorts before true, so with the operands swapped an empty name comes first. Two
        // empty names are equal.
        return second.opponentName.empty() <=> first.opponentName.empty();
    }
    // From Z to A, by character code.
    return platform::toUpper(second.opponentName) <=> platform::toUpper(first.opponentName);
}

std::strong_ordering compareGames(const GameVO& first, const GameVO& second) {
    if (isPassAndPlay(first) || isPassAndPlay(second)) {
        // Two pass-and-play games are equal here, whatever their state or turn.
        return isPassAndPlay(second) <=> isPassAndPlay(first);
    }
    if (const auto order = stateRank(first) <=> stateRank(second); order != 0) {
        return order;
    }
    if (const auto order = second.isMyTurn <=> first.isMyTurn; order != 0) {
        return order;
    }
    if (const auto order = modeRank(first) <=> modeRank(second); order != 0) {
        return order;
    }
    return compareOpponents(first, second);
}

}  // namespace

void sortGameList(GameList& games) {
    std::ranges::stable_sort(games, [](const auto& first, const auto& second) {
        if (!first || !second) {
            // A null entry goes after a real one, and two nulls are equal, which keeps the
            // comparison valid for the sort.
            return first && !second;
        }
        return compareGames(*first, *second) < 0;
    });
}

std::string gameEntryLabel(const GameVO& game) {
    if (isPassAndPlay(game)) {
        return TessaroCopyConstants::HOME_PAGE_PASS_AND_PLAY_GAME;
    }
    if (game.opponentName.empty()) {
        return TessaroCopyConstants::HOME_PAGE_PREPARING_SINGLE_GAME;
    }
    // A finished name of 9 characters stays whole; one of 10 becomes 9 and the mark. A state of no
    // known kind sorts as finished but gets the limit of 12.
    const std::size_t limit = game.gameState == Constants::GAMESTATE_OVER ? FINISHED_LABEL_LIMIT : LABEL_LIMIT;
    if (platform::characterCount(game.opponentName) <= limit) {
        return game.opponentName;
    }
    return platform::firstCharacters(game.opponentName, limit) + std::string(CUT_MARK);
}

}  // namespace tessaro
