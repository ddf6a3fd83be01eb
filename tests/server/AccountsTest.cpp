/*
 * Runs a server on its own data folder and talks to it in frames, as an app would, to check how
 * accounts are created, found, logged in to and changed. Replies are taken by name and their
 * fields read by path. Where the stored state matters, a test stops the server first and then
 * opens or reads its files. One test does without a server and drives the event loop itself, to
 * show that password hashing runs beside it, and two more check that hashing holds up neither
 * heartbeats nor other users' logins.
 */
#include "server/net/EventLoop.h"
#include "server/net/NetLimits.h"
#include "server/storage/Database.h"
#include "support/server/LaggingScheduler.h"
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <thread>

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
    // Quotes, markup and a piece of SQL in one name: it has to pass through the database and the
    // XML unchanged.
    const std::string awkward = "Zoë <'); DROP--&";
    ASSERT_EQ(createAccount(client, awkward, "zoe@example.com")["//createAccountResult/@result"], "true");
    ASSERT_EQ(createAccount(client, "anna")["//createAccountResult/@result"], "true");

    // Code 101 is a name already taken, 102 an address already taken and 100 a malformed field.
    // Case is ignored, so "ANNA" meets "anna". The bar is refused because it parts keys from
    // values in a message, and so are control characters. Wide and no-break spaces are trimmed
    // too: " anna" with one behind it becomes a taken name, and a name of nothing but spaces
    // becomes an empty one.
    const struct {
        const char *name, *address, *password, *code;
    } refused[] = {
        {"ANNA", "new@example.com", "secret", "101"},
        {"bert", "Anna@Example.com", "secret", "102"},
        {"be|rt", "new@example.com", "secret", "100"},
        {"be\trt", "new@example.com", "secret", "100"},
        {"be\u0085rt", "new@example.com", "secret", "100"},
        {"be\x7Frt", "new@example.com", "secret", "100"},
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
    // A failed search repeats the address that was asked for.
    EXPECT_EQ(unknown["//emailAddress"], "new@example.com");
}

TEST(Accounts, NamesAreTrimmedAndThoseOfOlderAccountsAreComparedTrimmed) {
    ServerProcess server;
    WireClient client(server.port());
    const Reply created = createAccount(client, "\u2003 bert ", "bert@example.com");
    EXPECT_EQ(created["//*[@type='userAccountDetails']/userName"], "bert");
    const std::string carlsID = createAccount(client, "carl")["//userID"];
    // The server has to end before the test opens its database and changes it from outside.
    ASSERT_EQ(server.stop(), 0);
    {
        // Names were once stored as they came.
        LaggingScheduler scheduler;
        // The block closes the database again before the server is restarted on it.
        Database database(server.dataFolder() / "tessaro.db", scheduler);
        // Written straight to the table, since a name sent to the server would be trimmed on its
        // way in.
        database.run("UPDATE accounts SET name = 'carl  ' WHERE name = 'carl'");
    }
    server.restart();
    WireClient again(server.port());
    // "Carl" matches the stored "carl" with its two spaces, so both sides are trimmed and their
    // case is ignored.
    EXPECT_EQ(createAccount(again, "Carl", "other@example.com")["//errorCode"], "101");
    EXPECT_EQ(createAccount(again, "bert ", "other@example.com")["//errorCode"], "101");
    EXPECT_EQ(again.logIn(carlsID, "secret"), "SUCCESS");
    // Only the comparison trims: the stored name is left as it was.
    EXPECT_EQ(again.attribute("USERNAME"), "carl  ");
}

TEST(Accounts, OnlyARightPasswordDisplacesTheEarlierLogin) {
    ServerProcess server;
    WirePlayer first(server.port(), "anna");
    first.search("rankedMode");
    // Takes in what has come so far, so that whatever arrives later was caused by the second
    // client.
    first.drain();

    WireClient second(server.port());
    EXPECT_EQ(second.logIn("nobody", "secret"), "ACCOUNT_NOT_FOUND");
    EXPECT_EQ(second.logIn(first.userID, "wrong"), "AUTHORIZATION_FAILED");
    // Even the right password does not let a link that is not logged in log the account off.
    second.send("u86", {first.userID, "secret"});
    EXPECT_EQ(second.take("u87").at(1), "NOT_LOGGED_IN");
    // None of the three failed attempts may be noticed by the player who is logged in.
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
    // Only the log-off is answered. The two requests sent after it get no reply from a link that
    // has lost its login.
    EXPECT_THAT(first.drain(), ElementsAre("u87"));
    // The displaced link's log-off has not ended the newer login.
    EXPECT_EQ(second.logIn(first.userID, "secret"), "ALREADY_LOGGED_IN");
    second.drain();
    second.send("u86", {first.userID, ""});
    EXPECT_THAT(second.drain(), ElementsAre("u89", "u87"));
}

TEST(Accounts, PasswordsAreHashedOnSeveralThreadsAtOnceAndAnsweredOnTheLoop) {
    const auto loop = EventLoop::create(NetLimits{});
    std::mutex mutex;
    std::condition_variable started;
    int running = 0;
    int sawAllRunning = 0;
    int answered = 0;
    const auto loopThread = std::this_thread::get_id();
    // Each job waits until all of them are running, so the test can pass only if there are as many
    // threads as jobs.
    for (int job = 0; job < Scheduler::PARALLEL_JOBS; ++job) {
        loop->inParallel(
            [&] {
                // The lock guards the two counters that the jobs share, and is released while a
                // job waits. The count of answers needs none, since it changes on the loop's
                // thread only.
                std::unique_lock lock(mutex);
                ++running;
                started.notify_all();
                // On fewer threads, the first jobs would wait here in vain for the others.
                if (started.wait_for(lock, std::chrono::seconds(10),
                                     [&] { return running == Scheduler::PARALLEL_JOBS; })) {
                    ++sawAllRunning;
                }
            },
            [&] {
                EXPECT_EQ(std::this_thread::get_id(), loopThread);
                if (++answered == Scheduler::PARALLEL_JOBS) {
                    // The loop runs until a signal arrives, so the last answer raises one to let
                    // the test go on.
                    std::raise(SIGINT);
                }
            });
    }
    loop->runUntilSignalled();
    EXPECT_EQ(answered, Scheduler::PARALLEL_JOBS);
    EXPECT_EQ(sawAllRunning, Scheduler::PARALLEL_JOBS);
}

TEST(Accounts, PasswordsAreCheckedAsideWhileOtherRequestsGoOn) {
    using Clock = std::chrono::steady_clock;
    ServerProcess server;
    const WirePlayer anna(server.port(), "anna");
    WireClient guesser(server.port());
    constexpr int GUESSES = 3;
    std::string frames;
    for (int count = 0; count < GUESSES; ++count) {
        // A frame ends in a zero byte, which frameText() does not add.
        frames += frameText("u14", {anna.userID, "guess"}) + '\0';
    }
    frames += frameText("u2", {"BEAT", guesser.clientID(), "", "0"}) + '\0';
    const auto sent = Clock::now();
    // One write carries the three logins and the heartbeat behind them, so the server has the slow
    // work before it sees the heartbeat.
    guesser.connection().write(frames);
    EXPECT_EQ(guesser.receive(), "BEAT") << "a heartbeat does not wait for the checks before it";
    // The echo has to come within the first half of the whole time, whatever the machine's speed:
    // if the last check is answered after 90 ms, the echo must have come before 45 ms.
    const auto echoed = Clock::now();
    for (int count = 0; count < GUESSES; ++count) {
        EXPECT_EQ(guesser.take("u49").at(1), "AUTHORIZATION_FAILED");
    }
    // Hashing on the event loop would hold the heartbeat's echo back until the checks were done.
    EXPECT_LT(2 * (echoed - sent), Clock::now() - sent);
}

/// How many of the answers of that name have arrived on the connections, without waiting for more.
int countArrived(const std::vector<std::unique_ptr<RawConnection>>& connections, std::string_view name) {
    int count = 0;
    for (const auto& connection : connections) {
        std::array<char, 1 << 16> chunk;
        std::string received;
        // The flag makes recv() return at once. Nothing pending gives -1 and a closed link gives
        // 0, and either ends the loop. What is read here is taken off the connection.
        for (ssize_t size = 0; (size = recv(connection->descriptor(), chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;) {
            received.append(chunk.data(), size);
        }
        for (auto at = received.find(name); at != std::string::npos; at = received.find(name, at + 1)) {
            ++count;
        }
    }
    return count;
}

TEST(Accounts, AnOwnerIsNotKeptWaitingBehindTheHashesThatAnotherAddressAsksFor) {
    ServerProcess server;
    const WirePlayer anna(server.port(), "anna");
    constexpr int ADDRESSES = 8;
    constexpr int LINKS_PER_ADDRESS = 16;
    constexpr int REQUESTS_PER_LINK = 4;
    // 8 * 16 * 4 makes 512 requests, so fewer than 128 may have been answered by the time the
    // owner is logged in.
    constexpr int REQUESTS = ADDRESSES * LINKS_PER_ADDRESS * REQUESTS_PER_LINK;
    const struct {
        const char* flood;
        // The index gives each request a guess or a name of its own, so no two requests of a flood
        // are alike.
        std::function<std::string(int)> request;
        const char* answer;
    } floods[] = {
        {"guesses", [&](int index) { return frameText("u14", {anna.userID, "guess" + std::to_string(index)}); },
         "<M>u49</M>"},
        {"new accounts",
         [](int index) {
             const std::string name = "bot" + std::to_string(index);
             return frameText("u71", {"userModule", "createAccountFromEmailAddress", "emailAddress|" + name + "@bots",
                                      "userName|" + name, "password|x", "ipadVersion|false"});
         },
         "MESSAGE_accountCreatedOnServer"},
    };
    for (const auto& [flood, request, answer] : floods) {
        std::vector<std::unique_ptr<RawConnection>> flooders;
        for (int link = 0; link < ADDRESSES * LINKS_PER_ADDRESS; ++link) {
            // Different loopback addresses let one machine pass for eight callers with sixteen
            // links each.
            const std::string source = "127.0.0." + std::to_string(2 + link % ADDRESSES);
            flooders.push_back(std::make_unique<RawConnection>(server.port(), source.c_str()));
            flooders.back()->write(HELLO_FRAME + std::string(1, '\0'));
        }
        // All links are greeted before the flood starts, so that setting them up does not count
        // towards the owner's wait.
        for (const auto& flooder : flooders) {
            flooder->readUntil("<M>u63</M>");
        }
        // The owner connects before the flood is written but logs in after it, so the requests of
        // the flood are sent first.
        WireClient owner(server.port());
        for (int link = 0; link < std::ssize(flooders); ++link) {
            std::string frames;
            for (int count = 0; count < REQUESTS_PER_LINK; ++count) {
                // Link 3 sends the requests 12 to 15, so the numbers of two links do not overlap.
                frames += request(link * REQUESTS_PER_LINK + count) + '\0';
            }
            flooders[link]->write(frames);
        }
        EXPECT_EQ(owner.logIn(anna.userID, "secret"), "SUCCESS") << flood;
        // Served in the order of arrival, the owner's login would have waited for all of them.
        EXPECT_LT(countArrived(flooders, answer), REQUESTS / 4) << flood;
    }
}

TEST(Accounts, AChangedPasswordHoldsAtOnceAndOnlyItsHashIsKept) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    anna.sendToModule("userModule", "assignPushDeviceTokenToUser",
                      {"devicePushToken|token-4711", "isHDVersion|false", "platform|ios"});
    // Only the first bar parts key from value, so the new password is "open|sesame" with a bar of
    // its own.
    anna.sendToModule("UserManager-Static", "changePassword", {"changeTo|open|sesame"});
    // The link logs off first, because a login on a link that is still logged in is answered
    // ALREADY_LOGGED_IN.
    anna.send("u86", {anna.userID, ""});
    EXPECT_EQ(anna.logIn(anna.userID, "secret"), "AUTHORIZATION_FAILED");
    EXPECT_EQ(anna.logIn(anna.userID, "open|sesame"), "SUCCESS");

    ASSERT_EQ(server.stop(), 0);
    // Database and log are searched as one text. The device token has to be found in it, which
    // shows that stored values are readable there and gives the missing password its meaning.
    EXPECT_THAT(readFile(server.dataFolder() / "tessaro.db") + server.log(),
                AllOf(HasSubstr("$argon2id$"), HasSubstr("token-4711"), Not(HasSubstr("sesame"))));

    // The app promises a confirmation, which must not repeat the password.
    const std::vector<std::filesystem::path> mails(std::filesystem::directory_iterator(server.dataFolder() / "mail"),
                                                   {});
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_THAT(readFile(mails.front()),
                AllOf(HasSubstr("\r\nTo: anna@example.com\r\nSubject: Your Tessaro password has been changed\r\n"),
                      HasSubstr("Hello anna,"), Not(HasSubstr("sesame"))));
}

TEST(Accounts, AFacebookIDIsRecognisedButNeverGivenAway) {
    ServerProcess server;
    // The third argument is the Facebook ID that the account is linked to.
    const WirePlayer anna(server.port(), "anna", "1001");
    const WirePlayer bert(server.port(), "bert");
    WireClient client(server.port());
    // The last field is empty although the account has a Facebook ID, so a search by address does
    // not reveal it.
    EXPECT_THAT(searchFor(client, "anna@example.com").all("//*[@type='userAccountDetails']/*"),
                ElementsAre("anna", "anna@example.com", ""));

    // Each entry gets its answer in its own place, the empty one included. Bert's is false because
    // his user ID is not a Facebook ID.
    client.sendToModule("UserManager-Static", "validateFriendsList", {"ids|7,1001,," + bert.userID});
    EXPECT_EQ(client.take("MESSAGE_facebookFriendsListValidated").back(), "false,true,false,false");
    for (const std::string id : {"1001", "7"}) {
        client.sendToModule("UserManager-Static", "checkIfUserCanLogin", {"userID|" + id});
        EXPECT_EQ(client.takeReply("MESSAGE_typeCheckUserCanLogin")["/*/message/checkIfUserCanLogin/@result"],
                  id == "1001" ? "true" : "false");
    }

    // The password field here holds the user ID of another account, and that must not open or take
    // over the account.
    client.sendToModule("userModule", "createAccountFromFacebook",
                        {"emailAddress|", "userName|thief", "password|" + bert.userID});
    EXPECT_EQ(client.takeReply("MESSAGE_accountCreatedOnServer")["//errorCode"], "103");
}

TEST(Accounts, AnInvitationBecomesAFileUnlessAHeaderIsForged) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    // The first address looks like a path, which must not lead the file out of the mail folder.
    // The second has a line break that would add a header of its own to the mail.
    for (const std::string to : {"../bert@example.com", "bert@example.com\nBcc: all@example.com"}) {
        anna.sendToModule("UserManager-Static", "sendEmail",
                          {"to|" + to, "from|team@example.com", "subject|Play!", "message|<p>Join\nme</p>"});
    }
    anna.drain();
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(server.dataFolder() / "mail"),
                                                   {});
    // Two requests leave one file, as the one with the line break in its address is dropped whole.
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files.front().extension(), ".eml");
    // Line breaks are refused in the address but kept in the message, which follows the blank line
    // after the headers.
    EXPECT_THAT(readFile(files.front()), AllOf(HasSubstr("\r\nTo: ../bert@example.com\r\nSubject: Play!\r\n"),
                                               HasSubstr("\r\n\r\n<p>Join\nme</p>")));
}

}  // namespace
}  // namespace tessaro::server
