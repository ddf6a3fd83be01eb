/*
 * Checks how a new list of games is merged into the one the model already holds, for both ways of
 * treating games that the update leaves out.
 */
#include "app/models/GameListModel.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using Missing = IGameListModel::Missing;

/// A game for each letter. A capital is the newer record of the same game.
GameList games(std::string_view letters) {
    GameList list;
    for (const char letter : letters) {
        const auto id = static_cast<char>(std::tolower(letter));
        list.push_back(std::make_shared<GameVO>(GameVO{.gameID = {id}, .opponentName = {letter}}));
    }
    return list;
}

TEST(GameListModel, MergesIntoOneListInPlace) {
    const struct {
        std::string_view update;
        Missing missing;
        std::string_view result;
    } cases[] = {
        {"dC", Missing::Prune, "Cd"}, {"", Missing::Prune, ""},        {"B", Missing::Keep, "aBc"},
        {"d", Missing::Keep, "abcd"}, {"aAdD", Missing::Prune, "AdD"},
    };
    // For dC with Prune, a and b go, c takes its new record in place and d is appended, giving Cd.
    // In aAdD the known game ends with its last record, while both records of the new one are
    // added.
    for (const auto& [update, missing, result] : cases) {
        GameListModel model;
        const auto list = model.updateGamesList(games("abc"), Missing::Prune);
        // The same list object must come back, so those who hold it see the change.
        EXPECT_EQ(model.updateGamesList(games(update), missing), list);

        std::string letters;
        for (const auto& game : *list) {
            letters += game->opponentName;
        }
        EXPECT_EQ(letters, result) << update;
    }
}

}  // namespace
}  // namespace tessaro
