#include "server/games/ChatRate.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChatStore.h"
#include "server/storage/Database.h"
#include "server/storage/GameStore.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/LaggingScheduler.h"

#include <gmock/gmock.h>

namespace tessaro::server {
namespace {

using testing::ElementsAre;

struct StoreTest : testing::Test {
    [[nodiscard]] std::uintmax_t logSize() const { return std::filesystem::file_size(folder.path() / "test.db-wal"); }

    support::TemporaryFolder folder;
    support::LaggingScheduler scheduler;
    Database database{folder.path() / "test.db", scheduler};
};

TEST_F(StoreTest, TheLogStaysShortWhenItsCopyFallsBehindAndShrinksOnceItCatchesUp) {
    database.runScript("CREATE TABLE notes (text TEXT) STRICT");
    Query pageSize = database.query("PRAGMA page_size");
    ASSERT_TRUE(pageSize.next());
    const auto pageBytes = static_cast<std::uintmax_t>(pageSize.integer());
    pageSize.finish();

    // Each note takes some 17 pages, so that the log passes its limit well before the end.
    const std::string note(64 << 10, 'n');
    std::uintmax_t longest = 0;
    for (int count = 0; count < 700; ++count) {
        database.run("INSERT INTO notes VALUES (?)", note);
        longest = std::max(longest, logSize());
    }
    EXPECT_LT(longest, (Database::MAXIMUM_PAGES_IN_LOG + 100) * pageBytes);

    scheduler.catchUp();
    database.run("INSERT INTO notes VALUES ('one more')");
    EXPECT_LE(logSize(), static_cast<std::uintmax_t>(Database::LOG_SIZE_KEPT));
    Query count = database.query("SELECT count(*) FROM notes");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(), 701) << "nothing written is lost";
}

TEST_F(StoreTest, AGameKeepsTheChatThatItsPlayersCanStillBeShown) {
    AccountStore accounts(database);
    GameStore games(database);
    ChatStore chat(database);
    Account anna{.userID = "a", .name = "anna", .passwordHash = "-"};
    accounts.add(anna);
    std::array<Game, 2> both{};
    for (Game& game : both) {
        game.seats[0].account = anna.id;
        Transaction transaction(database);
        games.add(game);
        transaction.commit();
    }
    constexpr int SAID = ChatLimits::LINES_KEPT + 50;
    for (int count = 1; count <= SAID; ++count) {
        chat.add(both[0].id, {.sender = anna.id, .text = std::to_string(count)});
    }
    chat.add(both[1].id, {.sender = anna.id, .text = "elsewhere"});

    const auto lines = chat.deliver(both[0].id, anna.id, SAID);
    ASSERT_EQ(lines.size(), std::size_t{ChatLimits::LINES_KEPT});
    EXPECT_EQ(lines.front().text, std::to_string(SAID - ChatLimits::LINES_KEPT + 1));
    EXPECT_EQ(lines.back().stamp, SAID);
    Query rows = database.query("SELECT count(*) FROM chat");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer(), ChatLimits::LINES_KEPT + 1);
    rows.finish();
    EXPECT_EQ(chat.add(both[0].id, {.sender = anna.id, .text = "later"}), SAID + 1) << "stamps go on counting";
    EXPECT_THAT(chat.deliver(both[1].id, anna.id, SAID).size(), 1U);
}

}  // namespace
}  // namespace tessaro::server
