/*
 * Starts real server processes and pushes them to their limits: large messages, long chat lines,
 * request bodies, open connections, unread output, log volume and file descriptors. Small helpers
 * build raw HTTP text, which the tests write over plain connections, while simulated players and
 * frames go through the support classes. No test reuses another's server, so limits filled in one
 * don't affect the next. Most tests first exhaust a limit, then check both what the server gave up
 * and that another client is still served. The state shared with the test process itself is its
 * descriptor limit, which the last test lowers and must restore.
 */
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"
#include "tessaro/vo/TextFields.h"

#include <gmock/gmock.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace tessaro::server {
namespace {

using namespace support;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* CHAT = "MESSAGE_gameCurrentlyViewedChatEvent";
constexpr const char* FRIENDS_CHECK = "MESSAGE_facebookFriendsListValidated";

/// As the app encodes a form field: every byte but letters, digits and "-._~" escaped.
std::string formField(std::string_view name, std::string_view value) {
    // The leading "&" lets the result be appended to a body that already holds a field, as in
    // "mode=d" + formField(...).
    std::string field = "&" + std::string(name) + '=';
    // The unsigned type matters: std::isalnum is undefined for the negative values that a plain
    // char can give for bytes above 127.
    for (const unsigned char byte : value) {
        // Room for "%", two hex digits and the closing zero that snprintf writes. A space becomes
        // "%20", and "Ж", which is two bytes in UTF-8, becomes "%D0%96".
        std::array<char, 4> escape{};
        std::snprintf(escape.data(), escape.size(), "%%%02X", byte);
        field += std::isalnum(byte) != 0 || std::string_view("-._~").find(byte) != std::string_view::npos
                     ? std::string(1, static_cast<char>(byte))
                     : escape.data();
    }
    return field;
}

// "Connection: close" makes the server end the connection after its answer, which is what lets a
// caller read to the end instead of working out the body's length.
std::string requestText(const std::string& route) {
    return route + " HTTP/1.1\r\nConnection: close\r\n\r\n";
}

// Content-Length counts the body as passed in, so fields must already be escaped by formField.
std::string post(const std::string& route, const std::string& body) {
    return route +
           " HTTP/1.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The body of the answer to one request, each on a connection of its own.
std::string answerTo(const ServerProcess& server, const std::string& request) {
    RawConnection connection(server.port());
    connection.write(request);
    // An EXPECT, since gtest's ASSERT macros work only in functions returning void. A wrong status
    // is recorded and the caller still gets whatever follows.
    EXPECT_THAT(connection.readUntil("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200 "));
    return connection.readToEnd();
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. "Жёлтый"
// is 12 bytes but counts as 6.
std::size_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

/// "100000000000000000,100000000000000001,...", ids as long as Facebook gives today.
std::string manyFacebookIDs(int count) {
    std::string ids;
    for (int index = 0; index < count; ++index) {
        ids += (index == 0 ? "" : ",") + std::to_string(100'000'000'000'000'000 + index);
    }
    return ids;
}

TEST(Limits, TheLargestMessagesOfTheAppPassOverBothTransports) {
    ServerProcess server;
    WirePlayer bert(server.port(), "bert", "100000000000004999");
    // 5000 ids of 18 digits with 4999 commas make 94,999 bytes. The last id generated is the one
    // bert logged in with above.
    const std::string ids = manyFacebookIDs(5000);
    ASSERT_GT(ids.size(), 90'000U);

    WireClient socket(server.port());
    socket.sendToModule("UserManager-Static", "validateFriendsList", {"ids|" + ids});
    const std::string onSocket = socket.take(FRIENDS_CHECK).back();
    EXPECT_THAT(TextFields::fieldsOf(onSocket, ','), SizeIs(5000));
    // The answer holds one field per id, in order. Only the last id belongs to a player, so the
    // final two fields are false and true.
    EXPECT_TRUE(onSocket.ends_with(",false,true"));

    const auto ask = [&server](const std::string& form) {
        // The body may hold several frames side by side, so a root element is put around them to
        // make one XML document that paths can search.
        return Reply("<answer>" + answerTo(server, post("POST /", form)) + "</answer>");
    };
    const Reply hello = ask("mode=d" + formField("data", HELLO_FRAME));
    // The first frame of the answer carries the session id that later requests must repeat. The
    // second, used further down, carries the client's own id.
    const std::string session = "&sid=" + hello["//U[1]//A[2]"];
    const std::string check = frameText("u71", {"UserManager-Static", "validateFriendsList", "ids|" + ids});
    ask("mode=s&rid=1" + session + formField("data", check));
    // The sending request and the poll that fetches the answer are separate. Comparing with the
    // socket's answer shows that neither transport shortens or alters it.
    EXPECT_EQ(ask("mode=c&rid=1" + session)["//U[M='u7']//A[5]"], onSocket);

    // Escaped for the form, a line of other scripts takes several times its size.
    std::string pasted;
    // Each round adds 28 bytes, so the loop stops at 120,008. None of them is an ASCII letter or
    // digit, so the form escaping alone triples that to over 360,000.
    while (pasted.size() < 120'000) {
        pasted += "Жёлтый & <синий> ";
    }
    ask("mode=s&rid=2" + session + formField("data", frameText("u2", {"BEAT", hello["//U[2]//A"], "", pasted})));
    // EXPECT_TRUE on the comparison, unlike EXPECT_EQ, doesn't print both huge strings on a
    // mismatch.
    EXPECT_TRUE(ask("mode=c&rid=2" + session)["//U[M='u7']//A[5]"] == pasted);
}

TEST(Limits, AChatLinePastedWholeIsCutAndTheLinkStays) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    WirePlayer bert(server.port(), "bert");
    anna.invite("friendlyGame", "bert@example.com");
    anna.takeJoin();
    // The game must exist before bert can find it, so anna's invitation and join come first. Both
    // players are in the room before the chat line is sent.
    bert.join(bert.gameList()["//message[state='GamePREP']/gameID"]);
    bert.takeJoin();
    anna.takeUpdate();

    std::string pasted;
    while (pasted.size() < 120'000) {
        pasted += "Жёлтый & <синий> ";
    }
    anna.sendToRoom(anna.room, "MSG_CHAT", {"type|MSG_CHAT", "text|" + pasted});
    const std::string line = bert.takeReply(CHAT)["/*/chat"];
    // This only proves that the line is a prefix, which an empty line would be too. The next check
    // fixes its length.
    EXPECT_EQ(line, pasted.substr(0, line.size()));
    // The limit is in characters, not bytes: 58 rounds of 17 characters and 14 more make 1000,
    // which is 1648 bytes of UTF-8, with no character split.
    EXPECT_EQ(characterCount(line), 1000U);
    anna.take(CHAT);
    EXPECT_EQ(anna.gameList()["//message/gameID"], anna.room) << "the link stays";
}

// Builds the head alone. The size is only announced, so the caller decides how much of the body to
// send, if any.
std::string headOf(const std::string& route, std::size_t bodySize) {
    return route + " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=edge\r\nContent-Length: " +
           std::to_string(bodySize) + "\r\n\r\n";
}

// Counts occurrences of `part`, which equals the number of lines as long as no line holds it
// twice.
long linesWith(const std::string& log, const std::string& part) {
    long count = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) {
        ++count;
    }
    return count;
}

int statusOn(RawConnection& connection) {
    const std::string head = connection.readUntil("\r\n\r\n");
    // The text from the first space on is " 413 ..."; stoi skips the space and stops after the
    // digits. If there is no space, substr throws std::out_of_range and the test fails.
    return std::stoi(head.substr(head.find(' ')));
}

TEST(Limits, AnHttpBodyIsRefusedFromItsLengthBeforeItIsSent) {
    ServerProcess server;
    // The two large sizes are one byte over 1 MiB and 8 MiB. For the other two routes a single
    // byte is already too much.
    const struct {
        std::string route;
        std::size_t bodySize;
    } cases[] = {
        {"POST /", (1 << 20) + 1},
        {"GET /config.php", 1},
        {"POST /nowhere", 1},
        {"POST /facebookImage/uploadImage.php", (8 << 20) + 1},
    };
    for (const auto& [route, bodySize] : cases) {
        RawConnection connection(server.port());
        connection.write(headOf(route, bodySize));
        EXPECT_EQ(statusOn(connection), 413) << route;
    }
}

// The app never sends a body without its length, and the limits on bodies are checked against that length.
TEST(Limits, ABodyWithoutALengthIsRefusedBeforeAnyOfItIsRead) {
    ServerProcess server;
    const std::string head = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        std::string first, second;
    } cases[] = {
        {head + "0\r\n", "\x19"},  // a piece's header split in two
        {head + "4\r\nmode\r\n0\r\n\r\n", ""},
    };
    for (const auto& [first, second] : cases) {
        RawConnection connection(server.port());
        connection.write(first);
        if (!second.empty()) {
            std::this_thread::sleep_for(50ms);  // so that the rest arrives apart
            connection.write(second);
        }
        EXPECT_EQ(statusOn(connection), 411) << first;
    }
    // A login that succeeds shows that the server survived both cases.
    EXPECT_FALSE(WirePlayer(server.port(), "anna").userID.empty());
}

TEST(Limits, RequestsStillArrivingMakeRoomForNewOnesOldestFirst) {
    ServerProcess server;
    const std::string upload = "POST /facebookImage/uploadImage.php";
    const struct {
        std::string start;
        int count;
    } cases[] = {
        {headOf(upload, 8 << 20) + "--edge", 12},  // eight such bodies fill the room for bodies
        {"GET /config.php HTTP/1.1\r\nHost: ", 70},
    };
    // The connections are opened in order, so the front of the vector is the oldest and the back
    // the newest.
    for (const auto& [start, count] : cases) {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int index = 0; index < count; ++index) {
            slow.push_back(std::make_unique<RawConnection>(server.port()));
            slow.back()->write(start);
        }
        // The oldest is closed without any answer, so nothing at all is read from it.
        EXPECT_EQ(slow.front()->readToEnd(), "") << start;
        RawConnection honest(server.port());
        honest.write(requestText("GET /config.php"));
        EXPECT_EQ(statusOn(honest), 200);
        // Finishes the newest request to show that it kept its place. The upload has already sent
        // the six bytes of "--edge", hence the minus 6. Its body is complete but isn't valid
        // multipart, so 400 is expected.
        slow.back()->write(start.starts_with("GET") ? "here\r\n\r\n"s : std::string((8 << 20) - 6, 'x'));
        EXPECT_EQ(statusOn(*slow.back()), start.starts_with("GET") ? 200 : 400) << start;
    }
    EXPECT_THAT(server.log(), HasSubstr("cut off an HTTP request that was still arriving"));
}

TEST(Limits, ConnectionsKeptOpenForMoreRequestsAreBoundedApartFromTheSilentOnes) {
    // Players over HTTP keep connections open between their requests, and they may outnumber the guests by far.
    ServerProcess crowded({"--guests", "2", "--idle-connections", "2"});
    ServerProcess roomy({"--guests", "2", "--idle-connections", "8"});
    // Without "Connection: close", HTTP/1.1 keeps the connection open after the answer.
    const std::string ask = "GET /config.php HTTP/1.1\r\nHost: here\r\n\r\n";
    for (ServerProcess* const server : {&crowded, &roomy}) {
        std::vector<std::unique_ptr<RawConnection>> kept;
        for (int count = 0; count < 3; ++count) {
            kept.push_back(std::make_unique<RawConnection>(server->port()));
            kept.back()->write(ask);
            EXPECT_EQ(statusOn(*kept.back()), 200);
            // Reads the rest of the body, so that the next statusOn starts at the head of the next
            // answer.
            kept.back()->readUntil("</config>");
        }
        kept.back()->write(ask);
        EXPECT_EQ(statusOn(*kept.back()), 200);
        if (server == &crowded) {
            EXPECT_EQ(kept.front()->readToEnd(), "") << "the oldest made room";
            EXPECT_THAT(server->log(), HasSubstr("closed an idle HTTP connection"));
        } else {
            // Three connections stay open although only two guests are allowed, so idle ones
            // aren't counted as guests.
            kept.front()->write(ask);
            EXPECT_EQ(statusOn(*kept.front()), 200) << "the oldest is still open";
        }
    }
}

TEST(Limits, APollRepeatedBeforeALoginTakesThePlaceOfTheFirst) {
    ServerProcess server;
    const Reply hello("<f>" + answerTo(server, post("POST /", "mode=d" + formField("data", HELLO_FRAME))) + "</f>");
    const std::string session = "&sid=" + hello["//U[1]//A[2]"];
    std::array<RawConnection, 2> polls{RawConnection(server.port()), RawConnection(server.port())};
    for (auto& poll : polls) {
        // Both polls carry the same session and the same rid, so the second repeats the first.
        poll.write(post("POST /", "mode=c&rid=1" + session));
    }
    std::array<pollfd, 2> ready{pollfd{polls[0].descriptor(), POLLIN, 0}, pollfd{polls[1].descriptor(), POLLIN, 0}};
    constexpr int PATIENCE_MS = 10'000;
    // poll returns how many descriptors are ready, and a closed connection counts as readable. A
    // result of 1 means one poll ended while the other still waits; 0 would mean that time ran
    // out.
    ASSERT_EQ(poll(ready.data(), ready.size(), PATIENCE_MS), 1) << "one of them is let go at once";
    // The requests travel on separate connections, so either may reach the server first. The test
    // looks at which one ended instead of assuming it.
    const bool isFirstLetGo = ready[0].revents != 0;
    EXPECT_EQ(polls[isFirstLetGo ? 0 : 1].readToEnd(), "");

    const std::string beat = frameText("u2", {"BEAT", hello["//U[2]//A"], "", "here"});
    answerTo(server, post("POST /", "mode=s&rid=1" + session + formField("data", beat)));
    EXPECT_THAT(polls[isFirstLetGo ? 1 : 0].readToEnd(), HasSubstr("BEAT"));
}

TEST(Limits, AFloodOfUnreadOutputCutsTheLargestBacklogAndOthersPlayOn) {
    ServerProcess server({"--unread-mib", "1"});
    WirePlayer anna(server.port(), "anna");
    WirePlayer bert(server.port(), "bert");
    const std::string beat = frameText("u2", {"BEAT", bert.clientID(), "", std::string(200'000, 'x')}) + '\0';
    // Bert sends beats to himself and never reads them, so they pile up in the server until it
    // cuts him and write fails. The bound ends the test after 2000 beats, some 400 MB, if that
    // never happens.
    for (int count = 0; bert.connection().write(beat); ++count) {
        ASSERT_LT(count, 2000);
    }
    anna.send("u2", {"BEAT", anna.clientID(), "", "still here"});
    EXPECT_EQ(anna.take("BEAT").back(), "still here");
    EXPECT_THAT(server.log(), HasSubstr("bytes unread, the most of all"));
}

/// The soft and the hard limit, as a process's limits file gives them.
std::pair<std::string, std::string> descriptorLimitsOf(pid_t process) {
    std::ifstream limits("/proc/" + std::to_string(process) + "/limits");
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files")) {
            // Skips the label, whose own spaces would otherwise be read as words. The values stay
            // strings because a limit can also be "unlimited".
            std::istringstream words(line.substr(std::string_view("Max open files").size()));
            std::pair<std::string, std::string> both;
            words >> both.first >> both.second;
            return both;
        }
    }
    return {};
}

/// How many lines of `log` begin with `start`, and the number that follows `start` in the last of them.
std::pair<int, long> linesStartingWith(const std::string& log, const std::string& start) {
    std::pair<int, long> found{};
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start)) {
            ++found.first;
            // `start` must reach right up to the number, since stol throws if no digits follow.
            found.second = std::stol(line.substr(start.size()));
        }
    }
    return found;
}

TEST(Limits, AFloodOfDroppedLinksCostsTheLogAFewLinesAndACount) {
    ServerProcess server;
    constexpr int LINKS = 3000;
    constexpr int AT_ONCE = 10;
    for (int count = 0; count < LINKS; count += AT_ONCE) {
        std::vector<std::unique_ptr<RawConnection>> links;
        for (int index = 0; index < AT_ONCE; ++index) {
            links.push_back(std::make_unique<RawConnection>(server.port()));
            // The s suffix keeps the zero byte in the string. It ends a frame that is not complete
            // XML, which makes the server drop the link.
            links.back()->write("<U><M>\0"s);
        }
        for (const auto& link : links) {
            // Waiting for each link to close keeps at most ten open at a time.
            EXPECT_EQ(link->readToEnd(), "");
        }
    }
    EXPECT_EQ(server.stop(), 0);
    const std::string log = server.log();
    EXPECT_LT(std::ranges::count(log, '\n'), 100) << log;
    const auto [reports, leftOut] = linesStartingWith(log, "tessaro-server: left out ");
    EXPECT_EQ(reports, 1) << log;
    // The report of left-out lines itself contains ": dropped: ", so it is subtracted. With 51
    // matches, one of them a report of 2950 left out, the sum is 50 + 2950 = 3000.
    EXPECT_EQ(linesWith(log, ": dropped: ") - reports + leftOut, LINKS) << log;
}

TEST(Limits, IdleConnectionsLeaveRoomForANewPlayer) {
    rlimit inherited{};
    getrlimit(RLIMIT_NOFILE, &inherited);
    constexpr rlim_t FEW = 256;
    if (inherited.rlim_max < 4 * FEW) {
        GTEST_SKIP() << "the hard limit of descriptors is too low to tell";
    }
    rlimit few = inherited;
    // Only the soft limit is lowered, because an unprivileged process can't raise its hard limit
    // again. The server inherits this limit when it starts.
    few.rlim_cur = FEW;
    setrlimit(RLIMIT_NOFILE, &few);
    std::optional<ServerProcess> server;
    try {
        server.emplace();
    } catch (...) {
        // Restored on failure too, or every later test in this process would run with 256
        // descriptors.
        setrlimit(RLIMIT_NOFILE, &inherited);
        throw;
    }
    // Restored before the connections are opened, as this process needs 600 descriptors for its
    // own ends of them.
    setrlimit(RLIMIT_NOFILE, &inherited);
    const auto [soft, hard] = descriptorLimitsOf(server->processID());
    // The server started with a soft limit of 256 and a higher hard one, so equality shows that it
    // raised its own.
    EXPECT_EQ(soft, hard);

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int count = 0; count < 300; ++count) {
        // Of each pair, one connection stays silent and the other says hello but never logs in.
        idle.push_back(std::make_unique<RawConnection>(server->port()));
        idle.push_back(std::make_unique<RawConnection>(server->port()));
        idle.back()->write(HELLO_FRAME + "\0"s);
    }
    WirePlayer anna(server->port(), "anna");
    EXPECT_EQ(anna.gameList()["//message"], "");
}

}  // namespace
}  // namespace tessaro::server
