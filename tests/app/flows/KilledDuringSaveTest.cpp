#include "app/events/CreateGameEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/PassAndPlayGamesService.h"
#include "app/views/DisconnectionPanel.h"
#include "platform/runtime/LocalStores.h"
#include "support/app/AppFixture.h"
#include "support/app/GameRecords.h"
#include "support/common/DoomedProcess.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tessaro {
namespace {

using namespace testing;

/// A pass-and-play game under way, whose app is killed while it saves the next turn.
struct KilledDuringSave : Test, support::AppFixture {
    KilledDuringSave() {
        startOffline();
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
        settle();
        answerOkay();
        gameID = record().gameVO->gameID;
        quit();
    }

    [[nodiscard]] const PassAndPlayGameVO& record() const { return *get<IPassAndPlayGamesService>().games().at(0); }

    /// Starts the app afresh, without a network, and opens the game from the home page's list.
    void reopen() {
        startOffline();
        EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE.text());
        ASSERT_THAT(get<IPassAndPlayGamesService>().games(), SizeIs(1));
        send(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, gameID));
        settle();
        answerOkay();
        EXPECT_EQ(currentPage(), PageEvent::GAME_PAGE.text());
        EXPECT_FALSE(showsDial());
        EXPECT_FALSE(find<DisconnectionPanel>());
    }

    void answerOkay() {
        tap("Okay");
        settle();
    }

    /// Passes by touch, as a player would.
    void pass() {
        tap("expandButton");
        settle();
        tap("passButton");
        settle();
        answerOkay();
    }

    std::string gameID;
};

TEST_F(KilledDuringSave, AFreshStartFindsTheTurnBeforeAndThenSavesTheNext) {
    const std::filesystem::path store =
        platform::LocalStores(dataFolder.path()).fileOf(PassAndPlayGamesService::STORE_NAME);
    // A pass makes the record longer, so even the old size is short of the end.
    const std::size_t oldSize = file_size(store);
    const auto folderSize = [this] {
        return std::distance(std::filesystem::directory_iterator(dataFolder.path()), {});
    };
    const auto filesBefore = folderSize();

    reopen();
    const auto before = support::contentOf(record());
    for (const std::size_t byteCount : {std::size_t{0}, oldSize / 2, oldSize}) {
        SCOPED_TRACE(byteCount);
        // The app is on the game page when the process is copied, so that the copy starts no threads of its own.
        ASSERT_TRUE(support::runInDoomedProcess([&] {
            support::killAfterWriting(byteCount);
            pass();
        }));
        const std::string leftBehind = support::readFile(store);
        quit();
        ASSERT_EQ(support::readFile(store), leftBehind) << "the app that stayed behind wrote over what the kill left";
        EXPECT_EQ(folderSize(), filesBefore) << "a cut-off save leaves no part-written file behind";

        reopen();
        EXPECT_EQ(support::contentOf(record()), before);
    }

    pass();
    quit();
    reopen();
    EXPECT_NE(support::contentOf(record()), before);
    EXPECT_EQ(record().playersConsecutivePasses + record().opponentConsecutivePasses, 1);
}

}  // namespace
}  // namespace tessaro
