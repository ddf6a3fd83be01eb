/*
 * Creates an account against a running server process and follows it to the home page, with only
 * the configuration answered by hand. Replies arrive over sockets in their own time, so each step
 * waits for a visible result before the next event is sent.
 */
#include "app/events/AccountCreationEvent.h"
#include "app/events/LoginEvent.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/services/IServerConnectionService.h"
#include "support/app/AppFixture.h"
#include "support/platform/WaitUntil.h"
#include "support/server/ServerProcess.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;

/// The whole app against the real server, with the real online service.
struct OnlineTest : testing::Test, support::AppFixture {
    OnlineTest() {
        // Both settings have to be in place before launch, which the test body calls after this
        // constructor.
        environment.settings.port = server.port();
        onlineService = Source::Real;
    }

    /// Lets the sockets and the clock move until `condition` holds.
    [[nodiscard]] bool reaches(const std::function<bool()>& condition) {
        return support::waitUntil([&] {
            advance(platform::Scheduler::FRAME_INTERVAL);
            return condition();
        });
    }

    // As a member it is constructed before the constructor body reads its port, and destroyed
    // before the AppFixture base.
    support::ServerProcess server;
};

TEST_F(OnlineTest, ANewAccountReachesTheHomePage) {
    const auto& created = record(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS);
    launch();
    answerConfig(MaintenanceEvent::SERVER_IS_OK);
    // The page can change while the dial is still up, so both are awaited.
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::LOGIN_PAGE && !showsDial(); }));

    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_CHECK, "", "", "ada@example.com"));
    ASSERT_TRUE(reaches([this] { return !showsDial(); }));
    send(AccountCreationEvent(AccountCreationEvent::CREATE_ACCOUNT_EMAIL, "", "AdaLove", "opensesame",
                              "ada@example.com"));
    ASSERT_TRUE(reaches([&] { return !created.empty(); }));
    ASSERT_TRUE(reaches([this] { return currentPage() == PageEvent::HOME_PAGE && !showsDial(); })) << currentPage();
    EXPECT_TRUE(isOnlineServiceBound());
    EXPECT_TRUE(get<IServerConnectionService>().isConnected());
}

}  // namespace
}  // namespace tessaro
