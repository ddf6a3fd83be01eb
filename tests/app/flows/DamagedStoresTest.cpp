#include "app/events/BackgroundColourEvent.h"
#include "app/events/CreateGameEvent.h"
#include "app/services/IAppSettingService.h"
#include "app/services/IPassAndPlayGamesService.h"
#include "app/services/PassAndPlayGamesService.h"
#include "app/views/DisconnectionPanel.h"
#include "platform/runtime/LocalStores.h"
#include "support/app/AppFixture.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace tessaro {
namespace {

using namespace testing;
using Files = std::map<std::filesystem::path, std::string>;

constexpr std::string_view DAMAGE = "{\"cut off in the middle\": [";

/// A data folder that the app has filled, of which one file at a time is damaged before the next start.
struct DamagedStores : Test, support::AppFixture {
    [[nodiscard]] Files storedFiles() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            if (entry.is_regular_file()) {
                files.emplace(entry.path(), support::readFile(entry.path()));
            }
        }
        return files;
    }

    void putBack(const Files& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            std::filesystem::remove_all(entry.path());
        }
        for (const auto& [file, content] : files) {
            support::writeFile(file, content);
        }
    }

    /// Starts online, and answers a login as the server would: only the stored account's is accepted.
    void startAndAnswerTheLogin() {
        launch();
        answerConfig(MaintenanceEvent::SERVER_IS_OK);
        server().establishLink();
        if (const auto logins = server().callsTo("loginWithEmailAddress"); !logins.empty()) {
            if (logins.back() == std::string(USER_ID) + ", " + PASSWORD) {
                server().acceptLogin(playerStats());
            } else {
                server().refuseLogin();
            }
        }
        settle();
    }

    void expectAUsableScreen() const {
        EXPECT_THAT(currentPage(), AnyOf(Eq(PageEvent::HOME_PAGE.text()), Eq(PageEvent::LOGIN_PAGE.text())));
        EXPECT_FALSE(showsDial());
        EXPECT_FALSE(find<DisconnectionPanel>());
    }
};

TEST_F(DamagedStores, EachIsSetAsideAndTheAppGoesOnWithoutIt) {
    startLoggedIn();
    send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Bob", "Ann"));
    send(BackgroundColourEvent(BackgroundColourEvent::CHANGE_COLOUR, 0x000000));
    quit();
    const Files intact = storedFiles();
    ASSERT_GE(intact.size(), 3U);
    const auto gamesStore = platform::LocalStores(dataFolder.path()).fileOf(PassAndPlayGamesService::STORE_NAME);
    ASSERT_TRUE(intact.contains(gamesStore));

    for (const auto& [damaged, content] : intact) {
        SCOPED_TRACE(damaged.filename().string());
        putBack(intact);
        support::writeFile(damaged, DAMAGE);
        startAndAnswerTheLogin();
        expectAUsableScreen();

        // What is written from now on is kept, and the damaged file stays as it was for whoever wants to look at it.
        send(BackgroundColourEvent(BackgroundColourEvent::CHANGE_COLOUR, 0x102030));
        send(CreateGameEvent(CreateGameEvent::CREATE_GAME, TessaroGameConstants::PASS_AND_PLAY_GAME, 0, "Cy", "Ann"));
        quit();
        EXPECT_THAT(storedFiles(), Contains(Pair(_, DAMAGE)));

        startAndAnswerTheLogin();
        EXPECT_EQ(get<IAppSettingService>().currentColour(), 0x102030U);
        // Bob's game is lost only with its own store, and Cy's is kept once.
        EXPECT_EQ(get<IPassAndPlayGamesService>().games().size(), damaged == gamesStore ? 1U : 2U);
        quit();
    }
}

}  // namespace
}  // namespace tessaro
