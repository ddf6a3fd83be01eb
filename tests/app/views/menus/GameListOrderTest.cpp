/*
 * Checks the order sortGameList gives a player's games and the text gameEntryLabel puts on an
 * entry. Both tests run through tables; for the order, idsInOrder reduces a sorted list to its
 * game IDs, so a row can state the result as plain strings.
 */
#include "app/views/menus/GameListOrder.h"

#include "support/app/GameRecords.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace TessaroGameConstants;
using support::listedGame;

// Puts a null entry in second place before sorting, so every row also checks that null ends up
// last, as "none". Needs at least one game, since begin() + 1 does not exist in an empty list.
std::vector<std::string> idsInOrder(std::vector<GameVO> games) {
    GameList list;
    for (auto& game : games) {
        list.push_back(std::make_shared<GameVO>(std::move(game)));
    }
    list.insert(list.begin() + 1, nullptr);
    sortGameList(list);
    std::vector<std::string> ids;
    for (const auto& game : list) {
        ids.push_back(game ? game->gameID : "none");
    }
    return ids;
}

// The last row shows the precedence: "local" leads although it is over, so pass and play comes
// before any state. Then follow playing, preparing, over and an unknown state. "over" is
// adrenaline and on the player's turn, yet stands behind two friendly games, so state outweighs
// both.
TEST(GameListOrder, SortsByModeStateTurnAndOpponent) {
    const struct {
        std::vector<GameVO> games;
        std::vector<std::string> order;
    } cases[] = {
        {{listedGame("theirs", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Al"),
          listedGame("mine", GAMESTATE_PLAYING, FRIENDLY_GAME, true, "Al")},
         {"mine", "theirs", "none"}},
        {{listedGame("friendly", GAMESTATE_PREPARING, FRIENDLY_GAME),
          listedGame("ranked", GAMESTATE_PREPARING, RANKED_GAME),
          listedGame("adrenaline", GAMESTATE_PREPARING, ADRENALINE_GAME)},
         {"adrenaline", "ranked", "friendly", "none"}},
        // Z to A, whatever the case; an empty name first.
        {{listedGame("a", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "ann"),
          listedGame("B", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "Bea"),
          listedGame("empty", GAMESTATE_PLAYING, FRIENDLY_GAME, false, "")},
         {"empty", "B", "a", "none"}},
        {{listedGame("over", GAMESTATE_OVER, ADRENALINE_GAME, true), listedGame("odd", "GameODD", ADRENALINE_GAME),
          listedGame("prep", GAMESTATE_PREPARING, FRIENDLY_GAME), listedGame("play", GAMESTATE_PLAYING, FRIENDLY_GAME),
          listedGame("local", GAMESTATE_OVER, PASS_AND_PLAY_GAME)},
         {"local", "play", "prep", "over", "odd", "none"}},
    };
    for (const auto& [games, order] : cases) {
        EXPECT_EQ(idsInOrder(games), order) << order.front();
    }
}

// Playing and preparing entries keep 12 characters, finished ones 9, and dots are added only when
// something was cut: 14 letters become 12 and dots, while exactly 12 stay whole. The Cyrillic row
// shows that characters are counted, not bytes.
TEST(GameListOrder, NamesAnEntryByItsOpponentWithinALimit) {
    const struct {
        std::string_view state, mode, opponent, label;
    } cases[] = {
        {GAMESTATE_PLAYING, FRIENDLY_GAME, "Abcdefghijklmn", "Abcdefghijkl..."},
        {GAMESTATE_PREPARING, RANKED_GAME, "Abcdefghijkl", "Abcdefghijkl"},
        {GAMESTATE_OVER, FRIENDLY_GAME, "Abcdefghijklmn", "Abcdefghi..."},
        {GAMESTATE_OVER, FRIENDLY_GAME, "Владимир Набоков", "Владимир ..."},
        {GAMESTATE_PREPARING, ADRENALINE_GAME, "", "Preparing"},
        {GAMESTATE_PLAYING, PASS_AND_PLAY_GAME, "Eve", "Pass & Play"},
    };
    for (const auto& [state, mode, opponent, label] : cases) {
        EXPECT_EQ(gameEntryLabel(listedGame("1", state, mode, false, opponent)), label) << opponent;
    }
}

}  // namespace
}  // namespace tessaro
