#include "PassAndPlayDevice.h"
#include "app/services/PassAndPlayReferee.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaro {
namespace {

using support::contentOf;

void killThisProcess(int /*signal*/ = 0) {
    raise(SIGKILL);
}

/// The kernel writes that much of a file and signals the attempt to write more, so the kill lands in mid-save.
void killAfterWriting(rlim_t byteCount) {
    std::signal(SIGXFSZ, killThisProcess);
    const rlimit limit{byteCount, byteCount};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// A stored game, whose next move is made by a process that dies without any chance to tidy up.
class PassAndPlayKilledProcess : public testing::Test, protected support::PassAndPlayDevice {
protected:
    void pass() { service().processTurnFromUser(passMove); }

    void passInDoomedProcess(const std::function<void()>& arrangeKill) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            arrangeKill();
            pass();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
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
    const rlim_t oldSize = file_size(storeFile());

    for (const rlim_t byteCount : {rlim_t{0}, rlim_t{1}, oldSize / 2, oldSize}) {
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
