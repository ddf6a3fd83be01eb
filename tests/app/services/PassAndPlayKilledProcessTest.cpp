#include "PassAndPlayDevice.h"
#include "app/services/PassAndPlayReferee.h"
#include "support/common/DoomedProcess.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using support::contentOf;
using support::killAfterWriting;
using support::killThisProcess;

/// A stored game, whose next move is made by a process that dies without any chance to tidy up.
class PassAndPlayKilledProcess : public testing::Test, protected support::PassAndPlayDevice {
protected:
    void pass() { service().processTurnFromUser(passMove); }

    void passInDoomedProcess(const std::function<void()>& arrangeKill) {
        ASSERT_TRUE(support::runInDoomedProcess([&] {
            arrangeKill();
            pass();
        }));
    }

    /// The game as a fresh start finds it, opened for the next move.
    auto reopenedGame() {
        restart();
        service().joinGame(gameID);
        return contentOf(*games().games().at(0));
    }

    const MoveVO passMove{.moveType = std::string(MoveVO::PASS)};
    const std::string gameID = createGame()->gameVO->gameID;
};

TEST_F(PassAndPlayKilledProcess, LeavesTheOldTurnWhereverTheSaveIsCutOff) {
    const auto oldTurn = reopenedGame();
    // The move makes the record longer, so even the old size is short of the end.
    const std::size_t oldSize = file_size(storeFile());

    for (const std::size_t byteCount : {std::size_t{0}, std::size_t{1}, oldSize / 2, oldSize}) {
        passInDoomedProcess([byteCount] { killAfterWriting(byteCount); });
        ASSERT_EQ(reopenedGame(), oldTurn) << "killed after " << byteCount << " bytes";
    }

    pass();
    EXPECT_NE(reopenedGame(), oldTurn) << "nothing that was left behind is in the way of the next save";
}

TEST_F(PassAndPlayKilledProcess, LeavesTheNewTurnOnceItHasBeenAnnounced) {
    PassAndPlayGameVO newTurn = *games().findGame(gameID);
    ASSERT_EQ(PassAndPlayReferee(newTurn, {}).apply(passMove), PassAndPlayReferee::Outcome::Applied);
    reopenedGame();

    passInDoomedProcess([this] { bus.addEventListener(GameUpdateEvent::TURN_TAKEN, &bus, [] { killThisProcess(); }); });
    EXPECT_EQ(reopenedGame(), contentOf(newTurn));
}

}  // namespace
}  // namespace tessaro
