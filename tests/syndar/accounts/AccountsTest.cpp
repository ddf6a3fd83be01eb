/*
 * Drives the account manager and its accounts over a scripted link: receive() plays the server's
 * messages, and the tests compare the frames sent, the events announced, the log and the resulting
 * state. Client, account and manager share one picture of who is logged in, so the tests also
 * check the order in which the three announce a change and what is left of it after a disconnect.
 * takeEvents() hands over what has gathered since its last call, so where it stands among the
 * steps matters.
 */
#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

using Accounts = MirrorFixture;

TEST_F(Accounts, SendTheirRequests) {
    const auto bob = accounts.requestAccount("bob");
    // An empty password is a value and is sent, while an absent one is refused below. The password
    // frame carries the old password before the new one, the reverse of the arguments of
    // bob->changePassword(), and the old one stays empty when the manager asks.
    expectFrames({
        {[&] { accounts.login("ann", ""); }, {"u14", "ann", ""}},
        {[&] { accounts.createAccount("ann", "pw"); }, {"u11", "ann", "pw"}},
        {[&] { accounts.removeAccount("ann"); }, {"u12", "ann", ""}},
        {[&] { accounts.changePassword("ann", "new"); }, {"u13", "ann", "", "new"}},
        {[&] { accounts.watchForAccounts(); }, {"u98"}},
        {[&] { accounts.stopWatchingForAccounts(); }, {"u99"}},
        {[&] { bob->changePassword("new", "old"); }, {"u13", "bob", "old", "new"}},
        {[&] { bob->logoff(); }, {"u86", "bob", ""}},
        {[&] { bob->addRole("MODERATOR"); }, {"u133", "bob", "MODERATOR"}},
        {[&] { bob->removeRole("someone else", "MODERATOR"); }, {"u135", "bob", "MODERATOR"}},
        {[&] { bob->observe(); }, {"u121", "bob"}},
        {[&] { bob->stopObserving(); }, {"u122", "bob"}},
    });
    // Each refusal happens before anything is sent and leaves a warning in the log. logoff()
    // without an argument means the current user and so needs a login, whereas an empty userID is
    // refused for being empty.
    expectRefusals({
        {[&] { accounts.login({}, "pw"); }, "WARN: [ACCOUNT_MANAGER] Login attempt failed. No userID supplied."},
        {[&] { accounts.login("ann", {}); }, "Login attempt failed for user [ann] failed. No password supplied."},
        {[&] { accounts.logoff(); }, "Logoff failed. The current user is not logged in."},
        {[&] { accounts.logoff(""); }, "Logoff failed. Supplied userID must not be the empty string."},
        {[&] { accounts.createAccount("", "pw"); }, "Create account failed. No userID supplied."},
        {[&] { accounts.createAccount("ann", {}); }, "Create account failed. No password supplied."},
        {[&] { accounts.removeAccount(""); }, "Remove account failed. No userID supplied."},
        {[&] { accounts.changePassword("ann", ""); }, "Change password failed for account [ann]. No new password"},
        {[&] { accounts.addRole("", "r"); }, "Add role failed. No userID supplied."},
        {[&] { accounts.removeRole("ann", ""); }, "Remove role failed for account [ann]. No role supplied."},
    });
}

TEST_F(Accounts, LoginAndLogoffAreAnnouncedByClientAccountAndManagerInTurn) {
    const auto ann = accounts.requestAccount("ann");
    record("client ", *clients.self(), AccountEvent::LOGIN, AccountEvent::LOGOFF);
    record("account ", *ann, AccountEvent::LOGIN, AccountEvent::LOGOFF, AttributeEvent::UPDATE,
           AccountEvent::CHANGE_PASSWORD);
    record("manager ", accounts, AccountEvent::LOGIN, AccountEvent::LOGOFF, AccountEvent::CHANGE_PASSWORD);
    const auto result = latest(accounts, AccountEvent::LOGIN_RESULT);
    const auto clientLogin = latest(*clients.self(), AccountEvent::LOGIN);

    // Attributes come as name, value and options. The entries with options 12 and 8 end up on the
    // account, the second one under its room as "r._ROLES", while "hat" with 4 does not. Both
    // account updates come before the first LOGIN, so a login listener already finds the
    // attributes filled in.
    receive({"u88", "1", "ann", "coins|5|12|hat|red|4", "r", "_ROLES|2|8"});
    receive({"u49", "ann", "SUCCESS"});
    EXPECT_EQ(takeEvents(),
              (Texts{"account UPDATE", "account UPDATE", "client LOGIN", "account LOGIN", "manager LOGIN"}));
    EXPECT_EQ(result->value().getAccount(), ann);
    EXPECT_EQ(ann->getAttributes(), (AttributeMap{{"coins", "5"}, {"r._ROLES", "2"}}));
    EXPECT_EQ(ann->toString(), "[USER_ACCOUNT userid: ann, clientid: 1]");
    // The client's LOGIN event has the client as its target, so asking it for an account throws
    // instead of returning null.
    EXPECT_THAT(errorOf([&] { EXPECT_FALSE(clientLogin->value().getAccount()); }),
                HasSubstr("[AccountEvent] Unexpected target type: [CLIENT clientID: 1"));

    // A second login message for an account that is already logged in refreshes its attributes but
    // does not announce LOGIN again. The u90 that follows names no user and is taken to concern
    // the own account.
    logIn("ann", "coins|6|12");
    receive({"u90"});
    EXPECT_EQ(takeEvents(), (Texts{"account UPDATE", "account CHANGE_PASSWORD", "manager CHANGE_PASSWORD"}));

    // While ann is logged in, a login as bob is answered locally with an ERROR result. The single
    // u86 found below shows that no login request left.
    accounts.login("bob", "pw");
    EXPECT_EQ(result->value().getStatus(), "ERROR");
    accounts.logoff();
    EXPECT_EQ(takeSent(), (Frames{{"u86", "ann", ""}}));

    // The repeated message must change nothing: each of the three announces LOGOFF once.
    receive({"u89", "1", "ann"});
    receive({"u89", "1", "ann"});
    EXPECT_EQ(takeEvents(), (Texts{"client LOGOFF", "account LOGOFF", "manager LOGOFF"}));
    EXPECT_EQ(accounts.selfAccount(), nullptr);
    const auto bob = logIn("bob");
    EXPECT_EQ(accounts.selfAccount(), bob);

    receive({"u89", "1", "nobody"});
    EXPECT_THAT(takeLog(), HasSubstr("LOGGED_OFF (u89) received for an unknown user: [nobody]."));
}

TEST_F(Accounts, ARestartedServerThatReusesClientIDsStartsWithNobodyLoggedIn) {
    const auto ann = logIn("ann", "coins|5|12");
    // Holding on to the old self client shows that the new session, which is given the same ID
    // "1", does not bring the old object back to life.
    const auto formerSelf = clients.self();
    record("", *ann, AccountEvent::LOGOFF);
    connection->closeFromServer();
    EXPECT_EQ(accounts.selfAccount(), nullptr);

    connect("1");
    // The request must go out again. If the login of the closed session still counted, it would be
    // refused here as a second login.
    accounts.login("ann", "pw");
    EXPECT_EQ(takeSent(), (Frames{{"u14", "ann", "pw"}}));
    EXPECT_FALSE(ann->isLoggedIn() || ann->isSelf());
    EXPECT_EQ(formerSelf->getAccount(), nullptr);
    EXPECT_EQ(formerSelf->getConnectionState(), ConnectionState::NOT_CONNECTED);
    // The account object and its last known attributes survive the disconnect; only its link to a
    // client is gone. No LOGOFF is announced for that.
    EXPECT_EQ(accounts.getAccount("ann"), ann);
    EXPECT_EQ(ann->getAttribute("coins"), "5");
    EXPECT_EQ(takeEvents(), Texts{});

    connection->closeFromServer();
    connect("2");
    enter("r");
    // This session's own ID is "2", so "1" now belongs to somebody else, although it was the own
    // ID twice before.
    EXPECT_FALSE(addOccupant("r", "1")->isSelf());
}

TEST_F(Accounts, TheIDOfAnAttemptThatFailedDoesNotMakeAnotherPlayerSelf) {
    syndar.connect();
    // The ID arrives, but the link closes before the handshake is complete. The next attempt gets
    // "6", so a later "5" is another player.
    receive({"u29", "5"});
    connection->closeFromServer();
    connect("6");
    enter("r");
    EXPECT_FALSE(addOccupant("r", "5", "bob")->isSelf());
}

TEST_F(Accounts, NobodyHearsOfALoginOnceAListenerHasClosedTheLink) {
    // The client announces a login before the manager does, so a disconnect from the client's
    // listener comes in between, and the manager must then stay silent.
    clients.self()->addEventListener(AccountEvent::LOGIN, this, [&] { syndar.disconnect(); });
    record("", accounts, AccountEvent::LOGIN);
    EXPECT_FALSE(logIn("ann")->isLoggedIn());
    EXPECT_EQ(takeEvents(), Texts{});
}

TEST_F(Accounts, ALinkLastsOnlyWhileTheServerWouldReportItsEnd) {
    enter("r");
    const auto ann = addOccupant("r", "7", "ann")->getAccount();
    const auto bob = addOccupant("r", "8", "bob")->getAccount();
    // Observing bob gives the server a second reason to report on him. Ann is known only through
    // the room.
    receive({"u124", "bob"});
    EXPECT_EQ(accounts.getNumLoggedInAccounts(), 2);

    // Without the room nobody would report ann's logoff, so her link is dropped and her state
    // becomes UNKNOWN rather than NOT_CONNECTED. Bob keeps client "8" until his own u89 arrives.
    receive({"u44", "r"});
    EXPECT_EQ(ann->getClient(), nullptr);
    EXPECT_EQ(ann->getConnectionState(), ConnectionState::UNKNOWN);
    EXPECT_EQ(bob->getClient()->getClientID(), "8");
    EXPECT_TRUE(clients.clientIsKnown("8"));

    receive({"u89", "8", "bob"});
    EXPECT_EQ(bob->getConnectionState(), ConnectionState::NOT_CONNECTED);
    EXPECT_FALSE(clients.clientIsKnown("8"));
}

TEST_F(Accounts, ObservingOneFillsItFromItsSnapshot) {
    const auto ann = accounts.requestAccount("ann");
    record("manager ", accounts, AccountEvent::OBSERVE, AccountEvent::STOP_OBSERVING);
    record("", *ann, AccountEvent::OBSERVE, AccountEvent::STOP_OBSERVING, AccountEvent::SYNCHRONIZE);
    EXPECT_FALSE(ann->isModerator());
    EXPECT_THAT(takeLog(), HasSubstr("Could not determine moderator status"));

    // The snapshot supplies the roles that were missing above. Once observation ends, nothing
    // keeps the account known, even though this test still holds the object.
    receive({"u124", "ann"});
    receive({"u104", "", "", "ann", "", "", "_ROLES|3|8"});
    EXPECT_TRUE(ann->isModerator());
    EXPECT_TRUE(accounts.accountIsKnown("ann"));
    receive({"u126", "ann"});
    EXPECT_FALSE(accounts.accountIsKnown("ann"));
    EXPECT_EQ(takeEvents(),
              (Texts{"manager OBSERVE", "OBSERVE", "SYNCHRONIZE", "manager STOP_OBSERVING", "STOP_OBSERVING"}));
}

TEST_F(Accounts, TheWatchedOnesFollowTheServer) {
    record("", accounts, AccountManagerEvent::ACCOUNT_ADDED, AccountManagerEvent::ACCOUNT_REMOVED,
           AccountManagerEvent::SYNCHRONIZE, AccountEvent::STOP_OBSERVING);
    receive({"u109", "SUCCESS"});
    // The repeated "ann" counts once, giving two ACCOUNT_ADDED events. The second list replaces
    // the first, and ann drops out with only a SYNCHRONIZE, not an ACCOUNT_REMOVED.
    receive({"u127", "", "ann|bob|ann"});
    receive({"u127", "", "bob"});
    EXPECT_EQ(takeEvents(), (Texts{"ACCOUNT_ADDED", "ACCOUNT_ADDED", "SYNCHRONIZE", "SYNCHRONIZE"}));
    EXPECT_TRUE(accounts.isWatchingForAccounts());

    receive({"u111", "cat"});
    receive({"u124", "bob"});
    // Removing an account that is also observed ends the observation first, so STOP_OBSERVING
    // comes before ACCOUNT_REMOVED.
    receive({"u112", "bob"});
    EXPECT_EQ(takeEvents(), (Texts{"ACCOUNT_ADDED", "STOP_OBSERVING", "ACCOUNT_REMOVED"}));
    EXPECT_EQ(accounts.getNumAccounts(), 1);

    // An empty ID spoils the whole list: dan is not added and no SYNCHRONIZE follows.
    receive({"u127", "", "cat||dan"});
    EXPECT_THAT(takeLog(), HasSubstr("Received empty account id in user list (u127)."));
    EXPECT_EQ(takeEvents(), Texts{});

    receive({"u110", "SUCCESS"});
    EXPECT_FALSE(accounts.isWatchingForAccounts());
    EXPECT_EQ(accounts.getNumAccountsOnServer(), 0);
}

}  // namespace
}  // namespace syndar
