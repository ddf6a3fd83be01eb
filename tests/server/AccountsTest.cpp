#include "server/storage/Database.h"
#include "support/server/LaggingScheduler.h"
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <chrono>

namespace tessaro::server {
namespace {

using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Reply searchFor(WireClient& client, const std::string& address) {
    client.sendToModule("userModule", "searchForEmailAddress", {"emailAddress|" + address});
    return client.takeReply("MESSAGE_searchForEmailAddress");
}

TEST(Accounts, NamesAndAddressesAreUniqueAndWellFormed) {
    ServerProcess server;
    WireClient client(server.port());
    const std::string awkward = "Zoë <'); DROP--&";
    ASSERT_EQ(createAccount(client, awkward, "zoe@example.com")["//createAccountResult/@result"], "true");
    ASSERT_EQ(createAccount(client, "anna")["//createAccountResult/@result"], "true");

    const struct {
        const char *name, *address, *password, *code;
    } refused[] = {
        {"ANNA", "new@example.com", "secret", "101"},
        {"bert", "Anna@Example.com", "secret", "102"},
        {"be|rt", "new@example.com", "secret", "100"},
        {"be\trt", "new@example.com", "secret", "100"},
        {"be\u0085rt", "new@example.com", "secret", "100"},
        {"be\x01rt", "new@example.com", "secret", "100"},
        {" anna\u3000", "new@example.com", "secret", "101"},
        {"\u00A0 ", "new@example.com", "secret", "100"},
        {"", "new@example.com", "secret", "100"},
        {"bert", "no address", "secret", "100"},
        {"bert", "new@example.com", "", "100"},
    };
    for (const auto& [name, address, password, code] : refused) {
        const Reply reply = createAccount(client, name, address, password);
        EXPECT_EQ(reply["//createAccountResult/@result"], "false") << name;
        EXPECT_EQ(reply["//*[@type='error']/errorCode"], code) << name;
    }

    EXPECT_EQ(searchFor(client, "zoe@example.com")["//*[@type='userAccountDetails']/userName"], awkward);
    const Reply unknown = searchFor(client, "new@example.com");
    EXPECT_EQ(unknown["//*[@type='searchForEmailAccount']/searchForEmailAccount/@result"], "false");
    EXPECT_EQ(unknown["//emailAddress"], "new@example.com");
}

TEST(Accounts, NamesAreTrimmedAndThoseOfOlderAccountsAreComparedTrimmed) {
    ServerProcess server;
    WireClient client(server.port());
    const Reply created = createAccount(client, "\u2003 bert ", "bert@example.com");
    EXPECT_EQ(created["//*[@type='userAccountDetails']/userName"], "bert");
    const std::string carlsID = createAccount(client, "carl")["//userID"];
    ASSERT_EQ(server.stop(), 0);
    {
        // Names were once stored as they came.
        LaggingScheduler scheduler;
        Database database(server.dataFolder() / "tessaro.db", scheduler);
        database.run("UPDATE accounts SET name = 'carl  ' WHERE name = 'carl'");
    }
    server.restart();
    WireClient again(server.port());
    EXPECT_EQ(createAccount(again, "Carl", "other@example.com")["//errorCode"], "101");
    EXPECT_EQ(createAccount(again, "bert ", "other@example.com")["//errorCode"], "101");
    EXPECT_EQ(again.logIn(carlsID, "secret"), "SUCCESS");
    EXPECT_EQ(again.attribute("USERNAME"), "carl  ");
}

TEST(Accounts, OnlyARightPasswordDisplacesTheEarlierLogin) {
    ServerProcess server;
    WirePlayer first(server.port(), "anna");
    first.search("rankedMode");
    first.drain();

    WireClient second(server.port());
    EXPECT_EQ(second.logIn("nobody", "secret"), "ACCOUNT_NOT_FOUND");
    EXPECT_EQ(second.logIn(first.userID, "wrong"), "AUTHORIZATION_FAILED");
    second.send("u86", {first.userID, "secret"});
    EXPECT_EQ(second.take("u87").at(1), "NOT_LOGGED_IN");
    EXPECT_THAT(first.drain(), IsEmpty());

    second.send("u14", {first.userID, "secret"});
    EXPECT_EQ(second.receive(), "u88");
    EXPECT_THAT(second.take("u49"), ElementsAre(first.userID, "SUCCESS"));
    EXPECT_EQ(second.attribute("USERNAME"), "anna");
    EXPECT_EQ(second.attribute("CREDITS"), "95");
    EXPECT_THAT(first.drain(), ElementsAre("MESSAGE_UserLoggedInElseWhere", "u44", "u89"));

    // The displaced app logs off as it goes.
    first.send("u86", {first.userID, ""});
    first.sendToModule("userModule", "getRegisteredGames");
    first.sendToModule("UserManager-Static", "changePassword", {"changeTo|stolen"});
    EXPECT_THAT(first.drain(), ElementsAre("u87"));
    EXPECT_EQ(second.logIn(first.userID, "secret"), "ALREADY_LOGGED_IN");
    second.drain();
    second.send("u86", {first.userID, ""});
    EXPECT_THAT(second.drain(), ElementsAre("u89", "u87"));
}

TEST(Accounts, PasswordsAreCheckedAsideWhileOtherRequestsGoOn) {
    using Clock = std::chrono::steady_clock;
    ServerProcess server;
    const WirePlayer anna(server.port(), "anna");
    WireClient guesser(server.port());
    constexpr int GUESSES = 3;
    std::string frames;
    for (int count = 0; count < GUESSES; ++count) {
        frames += frameText("u14", {anna.userID, "guess"}) + '\0';
    }
    frames += frameText("u2", {"BEAT", guesser.clientID(), "", "0"}) + '\0';
    const auto sent = Clock::now();
    guesser.connection().write(frames);
    EXPECT_EQ(guesser.receive(), "BEAT") << "a heartbeat does not wait for the checks before it";
    const auto echoed = Clock::now();
    for (int count = 0; count < GUESSES; ++count) {
        EXPECT_EQ(guesser.take("u49").at(1), "AUTHORIZATION_FAILED");
    }
    // Hashing on the event loop would hold the heartbeat's echo back until the checks were done.
    EXPECT_LT(2 * (echoed - sent), Clock::now() - sent);
}

TEST(Accounts, AChangedPasswordHoldsAtOnceAndOnlyItsHashIsKept) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    anna.sendToModule("userModule", "assignPushDeviceTokenToUser",
                      {"devicePushToken|token-4711", "isHDVersion|false", "platform|ios"});
    anna.sendToModule("UserManager-Static", "changePassword", {"changeTo|open|sesame"});
    anna.send("u86", {anna.userID, ""});
    EXPECT_EQ(anna.logIn(anna.userID, "secret"), "AUTHORIZATION_FAILED");
    EXPECT_EQ(anna.logIn(anna.userID, "open|sesame"), "SUCCESS");

    ASSERT_EQ(server.stop(), 0);
    EXPECT_THAT(readFile(server.dataFolder() / "tessaro.db") + server.log(),
                AllOf(HasSubstr("$argon2id$"), HasSubstr("token-4711"), Not(HasSubstr("sesame"))));
}

TEST(Accounts, AFacebookIDIsRecognisedButNeverGivenAway) {
    ServerProcess server;
    const WirePlayer anna(server.port(), "anna", "1001");
    const WirePlayer bert(server.port(), "bert");
    WireClient client(server.port());
    EXPECT_THAT(searchFor(client, "anna@example.com").all("//*[@type='userAccountDetails']/*"),
                ElementsAre("anna", "anna@example.com", ""));

    client.sendToModule("UserManager-Static", "validateFriendsList", {"ids|7,1001,," + bert.userID});
    EXPECT_EQ(client.take("MESSAGE_facebookFriendsListValidated").back(), "false,true,false,false");
    for (const std::string id : {"1001", "7"}) {
        client.sendToModule("UserManager-Static", "checkIfUserCanLogin", {"userID|" + id});
        EXPECT_EQ(client.takeReply("MESSAGE_typeCheckUserCanLogin")["/*/message/checkIfUserCanLogin/@result"],
                  id == "1001" ? "true" : "false");
    }

    client.sendToModule("userModule", "createAccountFromFacebook",
                        {"emailAddress|", "userName|thief", "password|" + bert.userID});
    EXPECT_EQ(client.takeReply("MESSAGE_accountCreatedOnServer")["//errorCode"], "103");
}

TEST(Accounts, AnInvitationBecomesAFileUnlessAHeaderIsForged) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    for (const std::string to : {"../bert@example.com", "bert@example.com\nBcc: all@example.com"}) {
        anna.sendToModule("UserManager-Static", "sendEmail",
                          {"to|" + to, "from|team@example.com", "subject|Play!", "message|<p>Join\nme</p>"});
    }
    anna.drain();
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(server.dataFolder() / "mail"),
                                                   {});
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files.front().extension(), ".eml");
    EXPECT_THAT(readFile(files.front()), AllOf(HasSubstr("\r\nTo: ../bert@example.com\r\nSubject: Play!\r\n"),
                                               HasSubstr("\r\n\r\n<p>Join\nme</p>")));
}

}  // namespace
}  // namespace tessaro::server
