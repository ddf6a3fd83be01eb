/*
 * Saves, changes and deletes records through the games service, then mostly restarts the device so
 * that the checks see what was read back from the data folder. Some tests go beneath the service,
 * through store() or the file itself, to plant damaged content or to see what was written.
 * Complaints of the service are looked up in `traces`.
 */
#include "PassAndPlayDevice.h"
#include "support/platform/CapturedTraces.h"
#include "support/tessaro/CardText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using platform::StoredValue;
using support::contentOf;
using testing::ElementsAre;
using testing::HasSubstr;

class PassAndPlayStore : public testing::Test, protected support::PassAndPlayDevice {
protected:
    // Makes a new record object each time, so saving an id twice tests replacement by id. The
    // racks are empty but set, because a record that lacks one is not read back.
    void save(const std::string& gameID, int score = 0) {
        const GameVO game{
            .gameID = gameID, .playersScore = score, .playersRack = CardList(), .opponentRack = CardList()};
        games().saveGame(
            std::make_shared<PassAndPlayGameVO>(PassAndPlayGameVO{.gameVO = std::make_shared<GameVO>(game)}));
    }

    std::vector<std::string> storedIDs() {
        std::vector<std::string> ids;
        for (const auto& game : games().gamesListAsGameVOs()) {
            ids.push_back(game->gameID);
        }
        return ids;
    }

    support::CapturedTraces traces;
};

TEST_F(PassAndPlayStore, KeepsGamesInTheOrderOfTheirFirstSave) {
    save("b");
    save("a");
    save("c");
    // Saving a known id again changes the record but keeps its place at the front.
    save("b", 12);
    games().deleteGame("a");
    games().deleteGame("unknown");
    restart();

    EXPECT_THAT(storedIDs(), ElementsAre("b", "c"));
    EXPECT_EQ(games().findGame("b")->gameVO->playersScore, 12);
    EXPECT_EQ(games().findGame("a"), nullptr);
}

TEST_F(PassAndPlayStore, HasAFileOnlyWhileItHasGames) {
    save("a");
    EXPECT_TRUE(exists(storeFile()));

    games().deleteGame("a");
    EXPECT_FALSE(exists(storeFile()));
}

TEST_F(PassAndPlayStore, BringsBackEveryFieldUnderItsAlias) {
    CardVO card = support::card("*QH@3,4");
    card.wasPlayed = true;
    // Text that looks like a number has to come back as text.
    card.name = "0.25";
    const RackVO line{1, "Vertical", "PA", -4, 2, {card}};
    const MoveVO move{
        true, "message", "extra", {line}, "play", 1, -4, "id", "Zoë", CardList{card}, {{"PA", -4, 2, {card}}}};
    const GameVO game{"a", "GamePLAY", "mode", 5,  true,           0.5,  {card}, 5,    true, 3, CardList(),
                      2,   "Bob",      "rank", -7, CardList{card}, true, "42",   "Ann"};
    const PassAndPlayGameVO record{std::make_shared<GameVO>(game), {card}, move, 1, 2, 3, 4};

    games().saveGame(std::make_shared<PassAndPlayGameVO>(record));
    restart();

    ASSERT_THAT(storedIDs(), ElementsAre("a"));
    // The record read back is a different object, so contents are compared, not pointers.
    EXPECT_EQ(contentOf(*games().findGame("a")), contentOf(record));
    const StoredValue& stored = store().get("games");
    EXPECT_EQ(stored.alias(), "Vector.<PassAndPlayGameVO>");
    EXPECT_EQ(stored.asList()->front()["lastMove"]["handsPlayed"].alias(), "Vector.<HandVO>");
}

TEST_F(PassAndPlayStore, ReadsAStaleBagCountAsWhatCanStillBeDrawn) {
    // Each player gets a joker as the eleventh and the twenty-first card dealt. In the second row
    // one card in the deck, two jokers due to the player with 0 cards dealt and one due to the
    // player with 15 make 4. The first row reads 0 although jokers are due, because the deck is
    // empty.
    const struct {
        std::string_view deck;
        int cardsDealt, opponentsCardsDealt, stored, read;
    } cases[] = {{"", 0, 15, 3, 0}, {"2C", 0, 15, 1, 4}, {"2C 3C", 21, 21, 0, 2}, {"2C", 11, 10, 4, 4}};
    for (const auto& [deck, cardsDealt, opponentsCardsDealt, stored, read] : cases) {
        save("a");
        const auto record = games().findGame("a");
        record->deck = support::cards(deck);
        record->cardsDealtToPlayer = cardsDealt;
        record->cardsDealtToPlayerOpponent = opponentsCardsDealt;
        record->gameVO->cardsLeftInBag = stored;
        games().saveGame(record);
        restart();

        EXPECT_EQ(games().findGame("a")->gameVO->cardsLeftInBag, read) << deck << ' ' << stored;
        EXPECT_EQ(store().get("games").asList()->front()["gameVO"]["cardsLeftInBag"].asInt(), stored)
            << "the file is left as it is until the game is saved again";
    }
}

TEST_F(PassAndPlayStore, SkipsMalformedRecordsAndKeepsThemOnTheDevice) {
    save("good");
    const StoredValue good = store().get("games").asList()->front();
    // Takes the record by value, so `good` and `other` are not changed by the variants made from
    // them.
    const auto with = [](StoredValue record, std::string_view field, StoredValue value) {
        record.set(field, std::move(value));
        return record;
    };
    // The damaged records have an id of their own, which would turn up in storedIDs() if one of
    // them were accepted.
    const StoredValue other = with(good, "gameVO", with(good["gameVO"], "gameID", "other"));
    store().set("games", StoredValue::list({
                             "junk",
                             with(other, "gameVO", {}),
                             with(other, "deck", StoredValue::list({7}, "Vector.<CardVO>")),
                             good,
                             with(other, "cardsDealtToPlayer", 1e20),
                             with(other, "gameVO", with(other["gameVO"], "opponentRack", {})),
                         }));
    // The restart reads from the folder, so the planted list has to be on disk first.
    store().flush();

    restart();
    save("new");
    restart();

    EXPECT_THAT(storedIDs(), ElementsAre("good", "new"));
    // The five damaged records are still there beside `good` and `new`.
    EXPECT_EQ(store().get("games").asList()->size(), 7);
    EXPECT_THAT(traces.text(), HasSubstr("unreadable pass-and-play games: 5"));
}

TEST_F(PassAndPlayStore, NeverWritesOverAnUnreadableFile) {
    support::writeFile(storeFile(), "{\"games\": [");

    restart();
    save("new");

    EXPECT_THAT(storedIDs(), ElementsAre("new"));
    // The unreadable text survives under a name of its own, while the usual name serves the new
    // games.
    EXPECT_EQ(support::readFile(storeFile().string() + ".unreadable-1"), "{\"games\": [");
}

TEST_F(PassAndPlayStore, ReportsAFailedWriteAndMakesUpForItWithTheNext) {
    // A directory with something in it, under the name of the file, makes the write fail.
    create_directories(storeFile() / "obstacle");
    save("a");
    EXPECT_THAT(traces.text(), HasSubstr(storeFile().string()));

    remove_all(storeFile());
    // A save writes the whole list, so this one also brings `a` to disk, which until now was only
    // in memory.
    save("b");
    restart();
    EXPECT_THAT(storedIDs(), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace tessaro
