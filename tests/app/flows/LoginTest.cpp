/*
 * Plays the login, account creation, password change and logout flows by sending app events,
 * answering them for the server, and reading which calls arrived, which page stands and what is
 * kept of the player. Starting the app again within a test runs it on the data that the earlier
 * start stored, which is how the automatic login is reached. Server answers are given by hand, so
 * their order in a test is part of what it checks.
 */
#include "app/events/AccountCreationEvent.h"
#include "app/events/ChangePasswordEvent.h"
#include "app/events/LoginEvent.h"
#include "app/models/IUserStatsModel.h"
#include "app/services/IUserDetailsService.h"
#include "support/app/AppFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace testing;

struct LoginTest : Test, support::AppFixture {
    IUserDetailsService& details() const { return get<IUserDetailsService>(); }

    void checkEmail() { send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_CHECK, "", "", EMAIL_ADDRESS)); }
    void attemptFacebookLogin() {
        send(LoginEvent(LoginEvent::ATTEMPT_FACEBOOK_LOGIN, "Ada L", "1815", EMAIL_ADDRESS, "1815"));
    }
    void createAccount() {
        send(AccountCreationEvent(AccountCreationEvent::ACCOUNT_CREATION_SUCCESS, "8", "Ada", "", EMAIL_ADDRESS));
    }

    // Being logged out takes three things at once: the login page, no stored details and no
    // statistics. The page alone would not show that the old account is forgotten.
    void expectLoggedOut() {
        EXPECT_EQ(currentPage(), PageEvent::LOGIN_PAGE);
        EXPECT_FALSE(details().hasDetails());
        EXPECT_FALSE(get<IUserStatsModel>().hasUserStats());
    }
};

TEST_F(LoginTest, AnEmailLoginIsReplayedAtTheNextStartWhateverCameBeforeIt) {
    startOnline();
    attemptFacebookLogin();
    checkEmail();
    EXPECT_THAT(server().callsTo("checkEmail"), ElementsAre(EMAIL_ADDRESS));
    server().findAccount("7");
    send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", "opensesame"));
    server().acceptLogin(playerStats());
    EXPECT_EQ(currentPage(), PageEvent::HOME_PAGE);
    EXPECT_FALSE(showsDial());
    EXPECT_EQ(details().username(), "Ada");

    // The next start can replay the password, so it is stored, yet no file directly in the data
    // folder may hold it as readable text.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) {
        EXPECT_THAT(support::readFile(file), Not(HasSubstr("opensesame")));
    }
    startOnline();
    // The replay joins id 7, found by the email check, with the password sent later; the earlier
    // Facebook attempt must not win.
    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), ElementsAre("7, opensesame"));
}

TEST_F(LoginTest, ANewAccountIsLoggedIn) {
    startOnline();
    checkEmail();
    send(AccountCreationEvent(AccountCreationEvent::CREATE_ACCOUNT_EMAIL, "", "Ada", "opensesame"));
    EXPECT_THAT(server().callsTo("createAccountWithEmailAddress"), ElementsAre("ada@example.com, Ada, opensesame"));

    // This event brings id 8 but no password, so the login must still know the one from the
    // creation request.
    createAccount();
    EXPECT_THAT(server().callsTo("loginWithUserID"), ElementsAre("8, opensesame"));
}

TEST_F(LoginTest, ARefusedAutomaticLoginForgetsThePlayer) {
    startLoggedIn();
    startOnline();
    server().refuseLogin();

    expectLoggedOut();
    EXPECT_FALSE(showsDial());
}

TEST_F(LoginTest, APasswordWithoutAnAccountIsNotTried) {
    // The details service exists only once the app is launched; startOnline then starts anew on
    // what is written here.
    launch();
    details().setEmailAddress(EMAIL_ADDRESS);
    details().setPassword("of a refused account");
    startOnline();

    EXPECT_THAT(server().callsTo("loginWithEmailAddress"), IsEmpty());
    expectLoggedOut();
}

TEST_F(LoginTest, ARefusedFacebookLoginCreatesTheAccountOnce) {
    startOnline();
    attemptFacebookLogin();
    server().refuseLogin();
    EXPECT_THAT(server().callsTo("createAccountWithFacebook"), ElementsAre("1815, Ada L, ada@example.com"));

    createAccount();
    EXPECT_THAT(server().callsTo("loginWithUserID"), ElementsAre("8, 1815"));
    // A second refusal must not create a second account, or refusal and creation could go round
    // without end.
    server().refuseLogin();
    EXPECT_THAT(server().callsTo("createAccountWithFacebook"), SizeIs(1));
    expectLoggedOut();
}

TEST_F(LoginTest, AnAbandonedFacebookLoginDoesNotTakeALaterRefusal) {
    const std::function<void()> endings[] = {
        [this] { server().acceptLogin(playerStats()); },
        [this] { server().failToConnect(); },
        [this] { server().loseLink(); },
        [this] { send(LoginEvent(LoginEvent::LOGOUT)); },
        [this] { checkEmail(); },
        [this] { send(LoginEvent(LoginEvent::ATTEMPT_EMAIL_LOGIN, "", "opensesame")); },
    };
    startOnline();
    // The app starts once, so a round inherits the state the earlier endings left. The number in a
    // failure is the index into endings, 0 for the accepted login.
    for (const auto& end : endings) {
        attemptFacebookLogin();
        end();
        server().refuseLogin();
        EXPECT_THAT(server().callsTo("createAccountWithFacebook"), IsEmpty()) << "ending " << &end - endings;
    }
}

TEST_F(LoginTest, ARefusedAccountAfterAnAutomaticFacebookLoginLeadsToTheLoginPage) {
    startOnline();
    attemptFacebookLogin();
    startOnline();
    EXPECT_THAT(server().callsTo("loginWithFacebook"), ElementsAre("1815, Ada L, ada@example.com"));

    server().refuseLogin();
    send(AccountCreationEvent(AccountCreationEvent::ACCOUNT_CREATION_FAILED));
    expectLoggedOut();
}

TEST_F(LoginTest, ALogoutLeavesNothingOfTheAccount) {
    startLoggedIn();
    auto& stats = get<IUserStatsModel>();
    // Filled first, because the checks after the logout would otherwise pass on a model that never
    // held scores.
    stats.setAllTimeScores(std::vector<ScoreVO>(1));
    stats.setUserAllTimeScoreRank(ScoreVO{});
    send(LoginEvent(LoginEvent::LOGOUT));

    // The call still carries id and password, so it has to be made before the details are cleared.
    EXPECT_THAT(server().callsTo("logout"), ElementsAre("7, opensesame"));
    expectLoggedOut();
    EXPECT_FALSE(stats.hasAllTimeScores());
    EXPECT_FALSE(stats.userAllTimeScoreRank());
}

TEST_F(LoginTest, ANewPasswordIsStoredOnlyOnceItIsSent) {
    startLoggedIn();
    const auto& answers = record(ChangePasswordEvent::CHANGE_PASSWORD_RESPONSE);
    send(ChangePasswordEvent(ChangePasswordEvent::CHANGE_PASSWORD, "second"));
    server().disconnect();
    send(ChangePasswordEvent(ChangePasswordEvent::CHANGE_PASSWORD, "third"));

    EXPECT_THAT(answers,
                ElementsAre(Field(&ChangePasswordEvent::success, true), Field(&ChangePasswordEvent::success, false)));
    EXPECT_EQ(details().password(), "second");
}

}  // namespace
}  // namespace tessaro
