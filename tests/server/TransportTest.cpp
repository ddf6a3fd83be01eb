/*
 * Drives the server through its transports and checks what arrives at the client's end. Most tests
 * start a ServerProcess and talk to it in bytes they build themselves: HTTP requests, or frames
 * that end in a zero byte on a plain socket. Three tests instead run an EventLoop inside the test
 * process, with Echo and NoWeb as its listeners and a callback that decides whether a turn's
 * writes are kept. Reading to the end of a connection doubles as the check that the server closed
 * it.
 */
#include "server/net/EventLoop.h"
#include "server/net/Http.h"
#include "server/net/Link.h"
#include "server/net/NetLimits.h"
#include "server/net/OutputBudget.h"
#include "support/server/RawConnection.h"
#include "support/server/ServerProcess.h"
#include "support/server/WirePlayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro::server {
namespace {

using namespace support;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct HttpAnswer {
    int status;
    std::string body;
};

// The route holds method and path, such as "POST /". "Connection: close" matters to answerOn,
// which takes the end of the connection for the end of the body.
std::string requestText(const std::string& route, const std::string& body,
                        const std::string& contentType = "application/x-www-form-urlencoded") {
    return route + " HTTP/1.1\r\nConnection: close\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// std::stoi skips the leading space and stops after the digits, so "HTTP/1.1 404 Not Found" gives
// 404. A head without a space makes substr throw std::out_of_range.
HttpAnswer answerOn(RawConnection& connection) {
    const std::string head = connection.readUntil("\r\n\r\n");
    return {std::stoi(head.substr(head.find(' '))), connection.readToEnd()};
}

HttpAnswer ask(const ServerProcess& server, const std::string& request) {
    RawConnection connection(server.port());
    connection.write(request);
    return answerOn(connection);
}

// Escapes each byte but the space, which becomes a plus: "a b" gives "&data=%61+%62". The loop
// variable is unsigned so that a byte from 0x80 up still prints as two hex digits; the four
// characters of the buffer are the percent sign, those digits and the terminator.
std::string dataField(std::string_view frames) {
    std::string field = "&data=";
    for (const unsigned char byte : frames) {
        std::array<char, 4> escape{};
        std::snprintf(escape.data(), escape.size(), "%%%02X", byte);
        field += byte == ' ' ? "+" : escape.data();
    }
    return field;
}

// A body can carry several frames side by side, or none, while XML wants a single root. The added
// root also lets the tests count frames, as in "//U[2]".
Reply framesOf(const HttpAnswer& answer) {
    return Reply("<frames>" + answer.body + "</frames>");
}

TEST(Polling, ARetriedRequestTakesEffectOnceAndLosesNoFrame) {
    ServerProcess server;
    const auto post = [&server](const std::string& form) { return framesOf(ask(server, requestText("POST /", form))); };
    const Reply hello = post("mode=d" + dataField(HELLO_FRAME));
    ASSERT_THAT(hello.all("//M"), ElementsAre("u66", "u29", "u63"));
    EXPECT_EQ(hello["//U[1]//A[4]"], "true");
    const std::string sessionID = hello["//U[1]//A[2]"];
    EXPECT_EQ(sessionID.size(), 32U);

    const auto form = [&](const char* mode, int request) {
        return "mode="s + mode + "&sid=" + sessionID + "&rid=" + std::to_string(request);
    };
    // The text goes out as the fourth argument but is echoed as the fifth, which is why echoes
    // selects "//A[5]".
    const auto beat = [&](const char* text) { return frameText("u2", {"BEAT", hello["//U[2]//A"], "", text}); };
    const auto echoes = [&](int request) { return post(form("c", request)).all("//A[5]"); };

    // Both attempts carry request number 7, so the second must add nothing: the next poll shows
    // each beat once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        post(form("s", 7) + dataField(beat("one & <two>") + beat("three")));
    }
    // Repeating poll 41 must give the same frames again, even though "four" has come in since.
    // Poll 42 moves on to "four", and from then on 41 has nothing left to repeat.
    EXPECT_THAT(echoes(41), ElementsAre("one & <two>", "three"));
    post(form("s", 8) + dataField(beat("four")));
    EXPECT_THAT(echoes(41), ElementsAre("one & <two>", "three"));
    EXPECT_THAT(echoes(42), ElementsAre("four"));
    EXPECT_THAT(echoes(41), IsEmpty());

    // This connection is a temporary that closes at the end of the statement, so poll 43 loses its
    // first asker. The retry under the same number must still receive "five", which is sent only
    // after the retry was written.
    RawConnection(server.port()).write(requestText("POST /", form("c", 43)));
    RawConnection retry(server.port());
    retry.write(requestText("POST /", form("c", 43)));
    post(form("s", 9) + dataField(beat("five")));
    EXPECT_THAT(framesOf(answerOn(retry)).all("//A[5]"), ElementsAre("five"));

    // 257 << 10 is 263168 characters, more than the 262144 bytes a frame may have, so the beat is
    // not echoed and the poll brings a lone u85.
    post(form("s", 10) + dataField(beat(std::string(257 << 10, 'x').c_str())));
    EXPECT_THAT(post(form("c", 44)).all("//M"), ElementsAre("u85"));
}

TEST(Web, TheConfigurationTellsWhetherTheServerIsUp) {
    ServerProcess up;
    RawConnection keptAlive(up.port());
    // Two requests go out in one write. The first doesn't ask to close, so the connection must
    // survive it; reading only as far as its closing tag leaves the second answer for answerOn.
    keptAlive.write("GET /config.php HTTP/1.1\r\n\r\n" + requestText("GET /config.php?again", ""));
    EXPECT_THAT(keptAlive.readUntil("</config>"), HasSubstr("<serverStatus>ok<"));
    EXPECT_THAT(Reply(answerOn(keptAlive).body)["/*/iTunesLink"], StartsWith("https://"));

    ServerProcess down({"--maintenance", "Back at <six> & no later"});
    EXPECT_THAT(Reply(ask(down, requestText("GET /config.php", "")).body).all("/*/*"),
                ElementsAre("down", "Back at <six> & no later"));
    EXPECT_EQ(ask(down, requestText("GET /../tessaro.db", "")).status, 404);
    EXPECT_EQ(ask(down, requestText("POST /", "mode=s")).status, 400);
    EXPECT_EQ(ask(down, "NONSENSE\r\n\r\n").status, 400);
}

// The content is followed by two line breaks, of which only the last belongs to the boundary. The
// file name tries to climb out of the upload folder; the tests look for the result inside it,
// under a .png name.
int upload(const ServerProcess& server, const std::string& content) {
    const std::string part = "--edge\r\nContent-Disposition: form-data; name=";
    const std::string body = part + "\"tokenID\"\r\n\r\ntoken\r\n" + part +
                             "\"filedata\"; filename=\"../../escape\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n" +
                             content + "\r\n\r\n" + part + "\"Upload\"\r\n\r\nSubmit Query\r\n--edge--";
    const std::string type = "multipart/form-data; boundary=edge";
    return ask(server, requestText("POST /facebookImage/uploadImage.php", body, type)).status;
}

// Gives the opening and closing bytes of a PNG around plain filler, 20 bytes more than the size
// asked for. The filler tells pictures apart.
std::string picture(std::size_t size, char filler = '\0') {
    return "\x89PNG\r\n\x1A\n" + std::string(size, filler) + "\r\n\r\nIEND\xAE\x42\x60\x82";
}

std::vector<std::string> picturesIn(const ServerProcess& server) {
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(server.dataFolder() / "uploads")) {
        EXPECT_EQ(file.path().extension(), ".png");
        contents.push_back(readFile(file.path()));
    }
    // A directory is listed in no particular order. Sorted by content, pictures of equal size line
    // up by their filler.
    std::ranges::sort(contents);
    return contents;
}

TEST(Web, AnUploadIsKeptOnlyIfItIsAPictureOfBearableSize) {
    ServerProcess server;
    EXPECT_EQ(upload(server, picture(2 << 20)), 200);
    EXPECT_EQ(upload(server, "#!/bin/sh"), 400);
    EXPECT_EQ(upload(server, picture(8 << 20)), 413);
    const auto pictures = picturesIn(server);
    ASSERT_EQ(pictures.size(), 1U);
    // Compared inside EXPECT_TRUE, so that a mismatch doesn't print megabytes of picture.
    EXPECT_TRUE(pictures.front() == picture(2 << 20));
}

TEST(Web, TheOldestPicturesMakeRoomForNewOnes) {
    ServerProcess server({"--upload-megabytes", "3"});
    // With its 20 extra bytes each picture takes 1048496, so three make 3145488 and fit into 3 <<
    // 20 = 3145728, but a fourth does not. Storing 'd' therefore pushes out 'a'.
    constexpr std::size_t NEARLY_ONE_MEGABYTE = (1 << 20) - 100;
    for (const char filler : {'a', 'b', 'c', 'd'}) {
        ASSERT_EQ(upload(server, picture(NEARLY_ONE_MEGABYTE, filler)), 200);
    }
    // This one is larger than the whole allowance. It must be refused before anything is removed
    // for it, as the three pictures found afterwards show.
    EXPECT_EQ(upload(server, picture(3 << 20, 'e')), 413) << "it could never fit";
    const auto pictures = picturesIn(server);
    ASSERT_EQ(pictures.size(), 3U);
    EXPECT_TRUE(pictures[0] == picture(NEARLY_ONE_MEGABYTE, 'b'));
    EXPECT_TRUE(pictures[2] == picture(NEARLY_ONE_MEGABYTE, 'd'));
}

TEST(Socket, BadInputCostsItsSenderTheLinkAndNobodyElseAnything) {
    ServerProcess server;
    WirePlayer anna(server.port(), "anna");
    const std::string hello = HELLO_FRAME + "\0"s;
    std::string costlyRequests = hello;
    std::string deeplyNested = hello;
    // 9000 openings are only 27000 bytes, so it is the depth and not the frame size that is put to
    // the test. The costly requests stop at fifty.
    for (int count = 0; count < 9000; ++count) {
        costlyRequests += count < 50 ? frameText("u14", {anna.userID, "guess"}) + '\0' : "";
        deeplyNested += "<U>";
    }
    // The s suffix keeps the zero byte that ends a frame; a plain literal would be cut there. The
    // case of 256 << 10 characters has no such end, so the limit must act while the frame is still
    // incomplete.
    const std::string cases[] = {
        "\x16\x03\x01 garbage\0"s,
        frameText("u14", {anna.userID, "secret"}) + '\0',
        hello + "<U><M>u14</M>\0"s,
        hello + "<other/>\0"s,
        hello + frameText("u14", {"no password"}) + '\0',
        hello + frameText("u71", {"userModule", "searchForEmailAddress", "emailAddress"}) + '\0',
        hello + frameText("u14", {"\xC0\x80", "not UTF-8"}) + '\0',
        hello + "<U><M>u14</M><L><A>&#xD800;</A><A/></L></U>\0"s,
        hello + "<U><M>" + std::string(256 << 10, 'x'),
        deeplyNested + '\0',
        costlyRequests,
    };
    for (const auto& bytes : cases) {
        RawConnection connection(server.port());
        connection.write(bytes);
        EXPECT_NO_THROW(connection.readToEnd()) << bytes.substr(0, 200);
    }
    EXPECT_THAT(anna.drain(), IsEmpty());
    EXPECT_THAT(server.log(), HasSubstr("closed a link that sent a frame of more than 262144 bytes"));
}

TEST(Socket, ACharacterThatXmlForbidsMakesTheFrameMalformedRawAsByItsReference) {
    ServerProcess server;
    // Put together by hand because frameText escapes its arguments, and here references and markup
    // must reach the server as written.
    const auto beat = [](const WireClient& client, const std::string& text, const std::string& attributes = "") {
        return "<U" + attributes + "><M>u2</M><L><A>BEAT</A><A>" + client.clientID() + "</A><A/><A>" + text +
               "</A></L></U>" + '\0';
    };
    WireClient client(server.port());
    // References count only where XML reads them: not in a CDATA section, nor in a comment, nor
    // without their semicolon.
    const std::pair<const char*, const char*> kept[] = {
        {"a&#9;b&#x41;&#38;&#10;", "a\tbA&\n"},
        {"<![CDATA[&#0;]]>", "&#0;"},
        {"<!-- &#0; -->&#0", "&#0"},
        {"&#x10FFFF;&#xE000;", "\U0010FFFF\uE000"},
    };
    // One client sends all of these, so a link closed by any of them would fail the next.
    for (const auto& [text, echoed] : kept) {
        client.connection().write(beat(client, text));
        EXPECT_EQ(client.take("BEAT").back(), echoed) << text;
    }
    // 4294967361 is 2^32 + 65 and would pass for 'A' if the number wrapped at 32 bits. A refused
    // frame costs the link, hence a new client for each text.
    for (const std::string text :
         {"s3cret&#0;x", "ab&#01;cd", "&#x1F;", "&#xFFFE;", "&#4294967361;", "&#xD800;", "a\001b", "\xEF\xBF\xBE"}) {
        WireClient sender(server.port());
        sender.connection().write(beat(sender, text));
        EXPECT_THAT(sender.connection().readToEnd(), Not(HasSubstr("BEAT"))) << text;
    }
    // The reader takes what opens a section, a comment or an instruction inside an attribute value as plain text.
    for (const std::string attributes : {" a='<?'", " a=\"<![CDATA[\"", " a='<!--'"}) {
        // Were such an opening believed, the forbidden reference after it would be skipped as part
        // of a section, comment or instruction.
        WireClient sender(server.port());
        sender.connection().write(beat(sender, "ab&#0;cd", attributes));
        EXPECT_THAT(sender.connection().readToEnd(), Not(HasSubstr("BEAT"))) << attributes;
    }
}

// The answers of a turn leave once the database has kept what the turn wrote, or not at all.
struct Echo final : LinkListener {
    void linkOpened(std::shared_ptr<Link> link) override { links.push_back(std::move(link)); }
    void linkReceived(Link& link, std::string_view text) override {
        link.send("re:" + std::string(text));
        hasAnswered = true;
    }
    void linkClosed(Link& /*link*/) override {}
    std::vector<std::shared_ptr<Link>> links;
    // Tells the end-of-turn callback that an answer was sent. Callbacks that clear it use
    // std::exchange, so that one answer is handled once.
    bool hasAnswered = false;
};

// Fills the place of the web handler that listen takes; these tests send no HTTP.
struct NoWeb final : HttpHandler {
    void handle(HttpRequest /*request*/, Responder respond) override { respond({}); }
    std::size_t bodyLimit(std::string_view /*method*/, std::string_view /*path*/) const override { return 0; }
};

TEST(Socket, WhatATurnWritesLeavesOnlyOnceItsWritesAreKept) {
    Echo echo;
    NoWeb web;
    const OutputBudget output(std::size_t{1} << 20);
    // The client's end of the current connection, or -1 for none. The player thread sets it while
    // the callback reads it, hence the atomics.
    std::atomic<int> peer = -1;
    std::atomic<bool> isKept = true;
    std::atomic<bool> leftEarly = false;
    // At the end of the turn that answered, nothing of the answer may have arrived, however long it is given.
    const auto keepWrites = [&] {
        constexpr int ARRIVAL_TIME_MS = 20;
        if (pollfd arrival{.fd = peer.load(), .events = POLLIN};
            std::exchange(echo.hasAnswered, false) && arrival.fd >= 0 && poll(&arrival, 1, ARRIVAL_TIME_MS) > 0) {
            leftEarly = true;
        }
        return isKept.load();
    };
    const auto loop = EventLoop::create(NetLimits{});
    const std::string address = loop->listen("127.0.0.1", 0, {echo, web, output, keepWrites});
    const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));

    std::string kept;
    std::string lost = "unread";
    std::jthread player([&] {
        try {
            RawConnection first(port);
            // Set before the bytes go out, so that the turn answering them already finds the
            // descriptor to watch.
            peer = first.descriptor();
            first.write("one"s + '\0');
            kept = first.readUntil("\0"s);
            // Changed only after the first answer has been read in full, so that "one" is kept and
            // "two" is not.
            isKept = false;
            RawConnection second(port);
            peer = second.descriptor();
            second.write("two"s + '\0');
            lost = second.readToEnd();
            // Withdrawn while the connection is still open, so that the callback doesn't start a
            // poll on a closed descriptor.
            peer = -1;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Outside the try block, so that the loop is told to stop even if the player failed.
        std::raise(SIGINT);
    });
    loop->runUntilSignalled();
    player.join();
    EXPECT_EQ(kept, "re:one");
    EXPECT_FALSE(leftEarly) << "an answer left before its turn's writes were kept";
    EXPECT_EQ(lost, "") << "the connection is closed without the answer";
}

// A turn whose writes the database can neither keep nor undo stops the server. What the jobs under way work on goes
// with it, so they end first.
TEST(Socket, ATurnThatCannotEndStopsTheLoopWithoutItsAnswers) {
    Echo echo;
    NoWeb web;
    const OutputBudget output(std::size_t{1} << 20);
    std::atomic<bool> hasJobEnded = false;
    auto loop = EventLoop::create(NetLimits{});
    const auto keepWrites = [&] {
        // Turns before the answer, such as that of the opening link, must pass, or the loop would
        // stop too early.
        if (!echo.hasAnswered) {
            return true;
        }
        // The job is started just before the throw and takes 100 ms, so hasJobEnded can be true
        // after runUntilSignalled only if the loop waited for it.
        loop->inBackground(
            [&hasJobEnded] {
                constexpr auto JOB_LENGTH = std::chrono::milliseconds(100);
                std::this_thread::sleep_for(JOB_LENGTH);
                hasJobEnded = true;
            },
            [] {});
        throw std::runtime_error("cannot keep the turn");
    };
    const std::string address = loop->listen("127.0.0.1", 0, {echo, web, output, keepWrites});
    const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));

    std::string answer = "unread";
    std::jthread player([&] {
        try {
            RawConnection connection(port);
            connection.write("one"s + '\0');
            answer = connection.readToEnd();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    });
    EXPECT_THROW(loop->runUntilSignalled(), std::runtime_error);
    EXPECT_TRUE(hasJobEnded);
    // The player reads until its connection closes, so the links and the loop are let go before
    // the join.
    echo.links.clear();
    loop.reset();
    player.join();
    EXPECT_EQ(answer, "");
}

TEST(Socket, AReaderThatNeverReadsIsCutOff) {
    ServerProcess server;
    WireClient deaf(server.port());
    WireClient other(server.port());
    const std::string beat = frameText("u2", {"BEAT", deaf.clientID(), "", std::string(60 << 10, 'x')}) + '\0';
    // Each beat asks for an echo of over 60 KiB that is never read. The loop ends when write
    // reports failure; 2000 beats, about 117 MiB, is the most the server may take in before that.
    for (int count = 0; deaf.connection().write(beat); ++count) {
        ASSERT_LT(count, 2000);
    }
    EXPECT_THAT(other.drain(), IsEmpty());
}

TEST(Socket, TheHeartbeatComesBackAndUnknownRequestsAreOnlyLogged) {
    ServerProcess server;
    WireClient client(server.port());
    client.send("u3", {client.clientID(), "", "_PING", "12", "", "0"});
    client.send("u11", {"anna", "secret"});
    // Sent byte by byte, so the server has to put the frame together from many small reads.
    for (const char byte : frameText("u2", {"CLIENT_HEARTBEAT", client.clientID(), "", "0"}) + '\0') {
        client.connection().write({&byte, 1});
    }
    EXPECT_THAT(client.take("CLIENT_HEARTBEAT"), ElementsAre("CLIENT_HEARTBEAT", "2", client.clientID(), "", "0"));
    EXPECT_THAT(client.drain(), IsEmpty());
    // The exact match also shows that the u3 request leaves no line in the log.
    EXPECT_EQ(server.log(), "tessaro-server: client 1: ignored u11\n");
}

// Nothing should write once the loop has stopped, but what is held then must close while the sockets' context stands.
TEST(Socket, AnAnswerStillHeldAsTheLoopGoesClosesItsConnectionFirst) {
    Echo echo;
    NoWeb web;
    const OutputBudget output(std::size_t{1} << 20);
    const auto stopOnceAnswered = [&echo] {
        if (std::exchange(echo.hasAnswered, false)) {
            std::raise(SIGINT);
        }
        return true;
    };
    auto loop = EventLoop::create(NetLimits{});
    const std::string address = loop->listen("127.0.0.1", 0, {echo, web, output, stopOnceAnswered});
    // No loop is running yet; the listening socket lets the system accept the connection and hold
    // the bytes, so one thread is enough.
    RawConnection connection(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    connection.write("one"s + '\0');
    loop->runUntilSignalled();
    ASSERT_EQ(echo.links.size(), 1U);
    // Sent after the loop has stopped, through the link that Echo kept. Dropping that link and
    // then the loop must close the connection without delivering it; whether "re:one" arrives is
    // left open.
    echo.links.front()->send("late");
    echo.links.clear();
    loop.reset();
    EXPECT_THAT(connection.readToEnd(), Not(HasSubstr("late")));
}

}  // namespace
}  // namespace tessaro::server
