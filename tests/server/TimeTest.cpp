/*
 * Runs a whole server inside the test process, over recorded links and direct HTTP requests, and
 * checks what it does as time passes and as commits fail. Time stands still until a test calls
 * advance() on its SteppedScheduler; advance(0s) runs the work that is already due, such as
 * password checks. Most tests share the Time fixture, whose helpers open links, make accounts and
 * lose turns on purpose. After gatherCommits(), a turn's changes are kept or lost at
 * commitGathered(), so a test must call it wherever a turn is to end. The PasswordChanges fixture
 * drives the account service alone, without links or a server.
 */
#include "server/Options.h"
#include "server/Server.h"
#include "server/base/Log.h"
#include "server/base/LogThrottle.h"
#include "server/base/Secrets.h"
#include "server/wire/AccountWire.h"
#include "server/wire/Names.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/RecordingLink.h"
#include "support/server/SteppedScheduler.h"
#include "support/server/WireClient.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <utility>

namespace tessaro::server {
namespace {

using namespace std::chrono_literals;
using support::RecordingLink;
using support::SteppedScheduler;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// While it lives, no file of the process may grow past the given length, as on a full disk.
class FullDisk {
public:
    // The signal is ignored before the limit is set. A write past the limit would otherwise raise
    // SIGXFSZ, whose default action ends the process; ignored, it makes the write fail with EFBIG,
    // which the server sees as an ordinary write error.
    explicit FullDisk(std::uintmax_t length) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        rlimit full = _limit;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        full.rlim_cur = length;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // A copy would put the old limit back when it died, while the first object was still meant to
    // hold the disk full.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The reverse of the constructor's order: the limit goes first, so that at no moment is it
        // in force while SIGXFSZ has its old handling.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signal);
    }

private:
    // The limits as they were before, kept whole so that the destructor can put them back.
    rlimit _limit{};
    void (*_signal)(int);
};

struct Time : testing::Test {
    std::shared_ptr<RecordingLink> connect() {
        auto link = std::make_shared<RecordingLink>();
        // The server is told of the link at once, but nothing is said over it. A test that wants
        // to go further must send the hello frame itself.
        server.links().linkOpened(link);
        return link;
    }

    // Hands over one frame and then runs what it made due, so the answer to a login is in the
    // link's record on return. A test that needs the request still pending calls linkReceived()
    // itself.
    void send(Link& link, const std::string& id, const support::Texts& arguments) {
        server.links().linkReceived(link, support::frameText(id, arguments));
        scheduler.advance(0s);
    }

    // The name serves as user name, password and login ID alike. For an account made this way the
    // ID to log in with is the password given at its creation, as the Guests test shows with the
    // name "anna" and the login "1". Calling it twice for one name logs in to the same account
    // again.
    std::shared_ptr<RecordingLink> logInAs(const std::string& name) {
        auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        send(*link, "u71",
             {"userModule", "createAccountFromFacebook", "emailAddress|", "userName|" + name, "password|" + name});
        send(*link, "u14", {name, name});
        return link;
    }

    // Two players who search with these same arguments are matched with each other, so
    // searchAs("anna") followed by searchAs("bert") starts a game, the first of a server being
    // "game_1".
    std::shared_ptr<RecordingLink> searchAs(const std::string& name) {
        auto link = logInAs(name);
        send(*link, "u71", {"createRoomModule", "searchForGame", "gameMode|adrenalineMode", "friendID|", "stake|10"});
        return link;
    }

    /// The answer's body, once there is one.
    std::shared_ptr<std::optional<std::string>> post(const std::string& form) {
        // The answer may come long after this returns, as for a poll that is held open. The
        // callback therefore shares ownership of the slot, and an empty optional means that there
        // is no answer yet. Time is not advanced here.
        auto body = std::make_shared<std::optional<std::string>>();
        server.web().handle({"POST", "/", "", form}, [body](const HttpResponse& answer) { *body = answer.body; });
        return body;
    }

    /// An app over either transport. Whether it is closed shows in what the server tells it next.
    struct App {
        // Filled in by logIn(); open() leaves it empty, since a new connection has no account yet.
        std::string userID;
        std::function<void(const std::string& frame)> send;
        // Over HTTP this makes a poll of its own, which takes the frames that were waiting for the
        // session. A test that wants to read those frames must not ask this first.
        std::function<bool()> isClosed;
    };

    // Returns an app that has said hello but has not logged in. Its functions capture the fixture,
    // so it must not outlive the test.
    App open(support::Transport transport) {
        if (transport == support::Transport::Socket) {
            auto link = connect();
            server.links().linkReceived(*link, support::HELLO_FRAME);
            return {{},
                    [this, link](const std::string& frame) { server.links().linkReceived(*link, frame); },
                    [link] { return link->isClosed; }};
        }
        // A body can hold several frames side by side, which is not one XML document. The wrapping
        // element gives it the single root that the parser needs.
        const support::Reply hello("<f>" + post("mode=d&data=" + std::string(support::HELLO_FRAME))->value_or("") +
                                   "</f>");
        const std::string session = "&sid=" + hello["//U[1]//A[2]"];
        // Shared by both functions below and by copies of the App, so that no two requests of the
        // session carry the same number.
        auto request = std::make_shared<int>(0);
        return {{},
                [this, session, request](const std::string& frame) {
                    // The answer to the sending request is dropped; what the server has to say to
                    // the session is fetched by a poll.
                    post("mode=s&rid=" + std::to_string(++*request) + session + "&data=" + frame);
                },
                [this, session, request] {
                    // A poll of a live session with nothing to tell stays unanswered, and
                    // value_or() turns that into an empty text, which counts as open.
                    const auto polled = post("mode=c&rid=" + std::to_string(++*request) + session);
                    scheduler.advance(0s);
                    const std::string frames = polled->value_or("");
                    // A session shows its end in one of two ways: u84 answers the poll that was
                    // waiting as it ended, and u85 answers a poll that comes after it is gone.
                    return frames.find("<M>u84</M>") != std::string::npos ||
                           frames.find("<M>u85</M>") != std::string::npos;
                }};
    }

    /// Makes an account with the password "secret", and logs in with it in a turn that is kept.
    App logIn(support::Transport transport, const std::string& name) {
        // The account is made over a separate socket link, whichever transport the app uses,
        // because the answer with the new user ID is easily read from a RecordingLink.
        const auto clerk = connect();
        server.links().linkReceived(*clerk, support::HELLO_FRAME);
        send(*clerk, "u71",
             {"userModule", "createAccountFromEmailAddress", "emailAddress|" + name + "@example.com",
              "userName|" + name, "password|secret"});
        // The fifth argument of the message is itself an XML document in text form, so it is taken
        // out of the frames first and then parsed on its own to reach userID.
        const support::Reply created(
            support::Reply("<f>" + clerk->received + "</f>")["//U[L/A[1]='MESSAGE_accountCreatedOnServer']/L/A[5]"]);
        App app = open(transport);
        app.userID = created["//userID"];
        app.send(support::frameText("u14", {app.userID, "secret"}));
        scheduler.advance(0s);
        // Ends the turn, so that a turn which the test loses afterwards holds nothing of the
        // account or the login. It also holds in tests that never call gatherCommits().
        EXPECT_TRUE(server.commitGathered());
        return app;
    }

    /// Whether a new link logs in with the password.
    bool logsIn(const std::string& userID, const std::string& password) {
        // The link has the address that all links of connect() share, so this also shows whether
        // logins from that address are being held up.
        const auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        send(*link, "u14", {userID, password});
        return link->received.find("<A>" + userID + "</A><A>SUCCESS</A>") != std::string::npos;
    }

    /// Runs `step` in a turn whose commit the disk refuses.
    template <class Step>
    void loseTurn(const Step& step) {
        // The write-ahead log may not grow past its present length, so the commit cannot append to
        // it. The length is read anew at each call, because every kept turn may have lengthened
        // the log. A shorter file, such as a small mail draft, can still be written up to that
        // length.
        const FullDisk full(std::filesystem::file_size(folder.path() / "tessaro.db-wal"));
        step();
        EXPECT_FALSE(server.commitGathered());
    }

    std::int64_t rowsOf(const std::string& table) {
        // A second connection sees only what has been committed, so rows of a turn still open or
        // lost are not counted. The table's name goes into the statement as it stands and must be
        // a plain identifier.
        Database database(folder.path() / "tessaro.db", scheduler);
        Query query = database.query("SELECT count(*) FROM " + table);
        // A count always yields a row, so -1 can only mean that the query gave nothing, and cannot
        // be mistaken for an empty table.
        return query.next() ? query.integer() : -1;
    }

    // The order of these three matters: the server is built from the folder and the scheduler, and
    // is destroyed before them.
    support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    // The last argument stands in for chance. A constant makes whatever the server draws the same
    // in each run.
    Server server{Options{.dataFolder = folder.path()}, scheduler, [] { return 0.25; }};
};

TEST_F(Time, ASilentLinkIsClosedAndLeavesItsRoom) {
    const auto mute = connect();
    const auto anna = searchAs("anna");
    scheduler.advance(59s);
    EXPECT_TRUE(mute->isClosed) << "it never said hello";
    // Anna speaks at 59 seconds, which restarts her minute. At 118 seconds she has been silent for
    // 59 and is still there; at 119 it is 60 and she is closed.
    send(*anna, "u3", {"", "", "_PING", "1", "", "0"});
    scheduler.advance(59s);
    EXPECT_FALSE(anna->isClosed);
    scheduler.advance(1s);
    EXPECT_TRUE(anna->isClosed);
    // Bert searches for the same game as Anna did. Had her search outlived her link, he would be
    // matched with a player who is gone.
    EXPECT_THAT(searchAs("bert")->received, Not(HasSubstr("GamePLAY")));
}

TEST_F(Time, ALinkMustLogInOrKeepAskingForSomething) {
    const auto links = std::array{connect(), connect(), connect()};
    for (const auto& link : links) {
        send(*link, "u65", {"Syndar", "test", "1.10.3"});
    }
    // The names follow the array's order. The first link says nothing after its hello, the second
    // asks only for what does not count, and the third sends heartbeats.
    const auto& [idle, ignored, beating] = links;
    const auto anna = searchAs("anna");
    // Seven steps of 5 seconds make 35 seconds: long enough to end a link without login, but well
    // short of the 60 seconds of silence that a logged-in player such as Anna is allowed.
    for (int step = 0; step < 7; ++step) {
        scheduler.advance(5s);
        // The server closes this link somewhere along the way, and a closed link can bring no more
        // frames.
        if (!ignored->isClosed) {
            send(*ignored, "u71", {"userModule", "getRegisteredGames"});
            send(*ignored, "u3", {"", "", "_PING", "1", "", "0"});
        }
        send(*beating, "u2", {"CLIENT_HEARTBEAT", "3", "", "0"});
    }
    EXPECT_TRUE(idle->isClosed);
    EXPECT_TRUE(ignored->isClosed) << "a request that needs a login is ignored, and does not count";
    EXPECT_FALSE(beating->isClosed) << "a player may take their time over the login page";
    EXPECT_FALSE(anna->isClosed);
}

TEST(Guests, TheOldestLinkThatHasNotLoggedInMakesRoom) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Options options{.dataFolder = folder.path()};
    // Room for two links without login. Anna is opened first but has logged in before the others
    // come, so she takes none of it.
    options.net.guests = 2;
    Server server(options, scheduler, [] { return 0.25; });
    const auto open = [&] {
        auto link = std::make_shared<RecordingLink>();
        server.links().linkOpened(link);
        server.links().linkReceived(*link, support::HELLO_FRAME);
        return link;
    };
    const auto anna = open();
    server.links().linkReceived(*anna, support::frameText("u71", {"userModule", "createAccountFromFacebook",
                                                                  "emailAddress|", "userName|anna", "password|1"}));
    scheduler.advance(0s);
    server.links().linkReceived(*anna, support::frameText("u14", {"1", "1"}));
    scheduler.advance(0s);
    ASSERT_THAT(anna->received, HasSubstr("SUCCESS"));

    // The elements of a braced list are evaluated from left to right, so links[0] is surely the
    // oldest. With room for two, the third call to open() pushes it out.
    const auto links = std::array{open(), open(), open()};
    EXPECT_TRUE(links[0]->isClosed);
    EXPECT_FALSE(links[1]->isClosed);
    EXPECT_FALSE(links[2]->isClosed);
    EXPECT_FALSE(anna->isClosed) << "a player who has logged in keeps their link";
}

TEST(Output, TheLargestBacklogGoesFirstAndALinkWithoutLoginMayLeaveLittle) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Options options{.dataFolder = folder.path()};
    // 3 MiB, or 3,145,728 bytes, of output that HTTP sessions may leave unread altogether.
    options.net.unreadOutput = std::size_t{3} << 20;
    Server server(options, scheduler, [] { return 0.25; });
    // Unlike the fixture's function of this name, it runs the due work and returns the text
    // itself, with an unanswered request giving an empty one.
    const auto post = [&](const std::string& form) {
        auto body = std::make_shared<std::optional<std::string>>();
        server.web().handle({"POST", "/", "", form}, [body](const HttpResponse& answer) { *body = answer.body; });
        scheduler.advance(0s);
        return body->value_or("");
    };
    struct Session {
        std::string form;
        std::string clientID;
        // Counts the requests that send frames. It is raised before use, so the first one is
        // number 1.
        int batch = 0;
    };
    const auto open = [&] {
        const support::Reply hello("<f>" + post("mode=d&data=" + std::string(support::HELLO_FRAME)) + "</f>");
        return Session{"&sid=" + hello["//U[1]//A[2]"], hello["//U[2]//A"]};
    };
    const auto send = [&](Session& session, const std::string& id, const support::Texts& arguments) {
        post("mode=s&rid=" + std::to_string(++session.batch) + session.form +
             "&data=" + support::frameText(id, arguments));
    };
    // Each message is addressed to the session's own clientID, so it comes back as a u7 frame and
    // waits unread until a poll. The size is that of the payload; the frame around it adds a
    // little.
    const auto echo = [&](Session& session, std::size_t size, int count) {
        for (int index = 0; index < count; ++index) {
            send(session, "u2", {"BEAT", session.clientID, "", std::string(size, 'x')});
        }
    };
    const auto logIn = [&](const std::string& name) {
        Session session = open();
        send(session, "u71",
             {"userModule", "createAccountFromFacebook", "emailAddress|", "userName|" + name, "password|" + name});
        send(session, "u14", {name, name});
        return session;
    };
    // Number 1 is free for the poll although a send has used it: the two kinds of request are
    // counted apart here. A session can be polled only once this way.
    const auto poll = [&](const Session& session) { return post("mode=c&rid=1" + session.form); };

    Session guest = open();
    // 350,000 bytes are far below the 3 MiB for all sessions, so it is the smaller allowance of a
    // session without login that ends this one.
    echo(guest, 50'000, 7);
    EXPECT_EQ(poll(guest), "<U><M>u85</M></U>") << "gone, with all that it left unread";

    Session anna = logIn("anna");
    Session bert = logIn("bert");
    echo(anna, 200'000, 10);
    // Anna has left 2,000,000 bytes unread. Bert's sixth echo brings the sum to 3,200,000, above
    // the 3,145,728 allowed, while he has only 1,200,000 of it. Anna's backlog is the larger, so
    // her session goes, and Bert keeps all eight of his echoes.
    echo(bert, 200'000, 8);
    EXPECT_EQ(poll(anna), "<U><M>u85</M></U>");
    EXPECT_EQ(support::Reply("<f>" + poll(bert) + "</f>").all("//U[M='u7'][L/A='BEAT']").size(), 8U);
}

// A commit that the disk refuses loses the whole turn. What the turn sent to an HTTP session waits there for a poll,
// which could come in a turn that is kept.
TEST_F(Time, AnHttpSessionIsNotToldOfATurnThatAFullDiskLost) {
    // From here on commits wait for commitGathered(), so that the test decides which requests
    // share a turn and which turn meets the full disk.
    server.gatherCommits();
    const support::Reply hello("<f>" + post("mode=d&data=" + std::string(support::HELLO_FRAME))->value_or("") + "</f>");
    const std::string session = "&sid=" + hello["//U[1]//A[2]"];
    // The hello gets a turn of its own that is kept, so that only the account's creation falls
    // into the lost one.
    ASSERT_TRUE(server.commitGathered());
    {
        const FullDisk full(std::filesystem::file_size(folder.path() / "tessaro.db-wal"));
        post("mode=s&rid=1" + session + "&data=" +
             support::frameText("u71", {"userModule", "createAccountFromFacebook", "emailAddress|", "userName|anna",
                                        "password|anna"}));
        scheduler.advance(0s);
        EXPECT_FALSE(server.commitGathered());
    }
    // The disk has room again, yet the session must not be served what it had waiting: the lost
    // turn ended it, and its output went with it.
    const auto polled = post("mode=c&rid=1" + session);
    scheduler.advance(0s);
    EXPECT_EQ(*polled, "<U><M>u85</M></U>") << "not told of an account that was never kept";

    const auto link = connect();
    server.links().linkReceived(*link, support::HELLO_FRAME);
    send(*link, "u14", {"anna", "anna"});
    // An answer to this effect needs a working read of the store, so it shows two things: the
    // account was rolled back, and the failed commit left the connection usable.
    EXPECT_THAT(link->received, HasSubstr("ACCOUNT_NOT_FOUND")) << "the database goes on";
    EXPECT_TRUE(server.commitGathered());
}

// A notice of a change that a lost turn took with it would tell the player of a password that does not hold.
TEST_F(Time, APasswordChangeIsMailedOnlyOnceItsTurnIsKept) {
    server.gatherCommits();
    const auto creator = connect();
    server.links().linkReceived(*creator, support::HELLO_FRAME);
    send(*creator, "u71",
         {"userModule", "createAccountFromEmailAddress", "emailAddress|anna@example.com", "userName|anna",
          "password|secret", "ipadVersion|false"});
    const support::Reply frames("<f>" + creator->received + "</f>");
    // The new user ID lies in a document within the frame, hence the two steps of parsing.
    const std::string userID = support::Reply(frames["//U[L/A='MESSAGE_accountCreatedOnServer']/L/A[5]"])["//userID"];
    const auto logIn = [&] {
        auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        send(*link, "u14", {userID, "secret"});
        EXPECT_THAT(link->received, HasSubstr("<A>SUCCESS</A>"));
        return link;
    };
    const auto changePassword = [&](Link& link) {
        send(link, "u71", {"UserManager-Static", "changePassword", "changeTo|changed"});
    };
    const auto mails = [&] {
        std::vector<std::string> names;
        std::error_code error;
        // The mail folder need not exist before the first mail. The overloads that take an error
        // code then end the loop with no names instead of throwing.
        for (std::filesystem::directory_iterator entry(folder.path() / "mail", error), end; !error && entry != end;
             entry.increment(error)) {
            // The extension alone tells a draft from a finished mail, and the rest of the name is
            // not predictable.
            names.push_back(entry->path().extension().string());
        }
        return names;
    };

    const auto lost = logIn();
    // Keeps the login, so that the turn lost next holds only the change and its notice.
    ASSERT_TRUE(server.commitGathered());
    {
        const FullDisk full(std::filesystem::file_size(folder.path() / "tessaro.db-wal"));
        changePassword(*lost);
        EXPECT_FALSE(server.commitGathered());
    }
    EXPECT_THAT(mails(), IsEmpty()) << "not even a draft";

    // The old password still logs in here, because the first change was lost with its turn.
    changePassword(*logIn());
    EXPECT_THAT(mails(), ElementsAre(".part")) << "a draft until its turn is kept";
    ASSERT_TRUE(server.commitGathered());
    EXPECT_THAT(mails(), ElementsAre(".eml"));
}

TEST(Mail, AStartTakesAwayTheDraftsThatACrashLeft) {
    const support::TemporaryFolder folder;
    // The files must be there before the server is built, since its construction is the only step
    // that can clear them away.
    std::filesystem::create_directories(folder.path() / "mail");
    for (const char* name : {"draft.part", "sent.eml"}) {
        // The stream is a temporary, so it is closed, and its text written out, by the end of the
        // statement.
        std::ofstream(folder.path() / "mail" / name) << "To: anna@example.com\r\n";
    }
    SteppedScheduler scheduler;
    const Server server(Options{.dataFolder = folder.path()}, scheduler, [] { return 0.25; });
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder.path() / "mail"), {});
    EXPECT_THAT(files, ElementsAre(folder.path() / "mail" / "sent.eml"));
}

// The app takes these requests as done without an answer. A lost link is all that can tell it that they were not kept,
// and it then logs in again against what was.
TEST_F(Time, TheLinksThatALostTurnActedForAreClosed) {
    using support::frameText;
    server.gatherCommits();
    // Gives the talkers below somebody to invite by address. The guest's own link plays no further
    // part.
    logIn(support::Transport::Socket, "guest");
    // The number of the game that the talker starts. Each pass starts one, so the rooms are game_1
    // for the socket and game_2 for HTTP.
    int games = 0;
    for (const auto transport : {support::Transport::Socket, support::Transport::Http}) {
        const std::string over = transport == support::Transport::Socket ? "socket" : "http";
        const App changer = logIn(transport, "changer_" + over);
        changer.send(frameText("u71", {"UserManager-Static", "changePassword", "changeTo|forgotten"}));
        ASSERT_TRUE(server.commitGathered()) << "the hash is written in a later turn";
        // The request's own turn has been kept above. What is lost is the later turn that writes
        // the new hash, so the server must still know which link that turn acted for.
        loseTurn([&] { scheduler.advance(0s); });

        const App holder = logIn(transport, "holder_" + over);
        loseTurn([&] {
            holder.send(frameText("u71", {"userModule", "assignPushDeviceTokenToUser", "devicePushToken|lost",
                                          "isHDVersion|false", "platform|ios"}));
            scheduler.advance(0s);
        });

        const App talker = logIn(transport, "talker_" + over);
        talker.send(frameText("u71", {"createRoomModule", "searchForGameWithEmailAddress", "gameMode|friendlyGame",
                                      "friendID|guest@example.com", "stake|0"}));
        scheduler.advance(0s);
        // The game itself is kept, so that the talker's next turn holds nothing but the chat line.
        ASSERT_TRUE(server.commitGathered());
        const std::string room = "game_" + std::to_string(++games);
        loseTurn([&] {
            talker.send(frameText("u70", {room, "MSG_CHAT", "type|MSG_CHAT", "text|lost"}));
            scheduler.advance(0s);
        });

        EXPECT_TRUE(changer.isClosed()) << over;
        EXPECT_TRUE(holder.isClosed()) << over;
        EXPECT_TRUE(talker.isClosed()) << over;
        // Being closed is only half of it: the store must also hold the old password and not the
        // new one.
        EXPECT_TRUE(logsIn(changer.userID, "secret")) << over;
        EXPECT_FALSE(logsIn(changer.userID, "forgotten")) << over;
    }
    // Counted after both passes, so neither transport's lost token or chat line was written later
    // on.
    EXPECT_EQ(rowsOf("push_tokens"), 0);
    EXPECT_EQ(rowsOf("chat"), 0);
}

// A write that throws leaves the password as it was, so its requester is told as if the turn had been lost. The logins
// that waited for the change, and those that come after it, are answered.
TEST_F(Time, APasswordChangeThatCannotBeWrittenHoldsUpNoLogin) {
    const App anna = logIn(support::Transport::Socket, "anna");
    // The trigger refuses only updates of the password hash; logins and other writes go on. It is
    // made over a connection of its own, and stays in the file when that one closes.
    Database(folder.path() / "tessaro.db", scheduler)
        .runScript("CREATE TRIGGER refuse BEFORE UPDATE OF password_hash ON accounts "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Leaves the login pending, as it does not advance the clock. One such login is thus made
    // while the change is under way and another after it has failed.
    const auto logInAgain = [&] {
        auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        server.links().linkReceived(*link, support::frameText("u14", {anna.userID, "secret"}));
        return link;
    };
    anna.send(support::frameText("u71", {"UserManager-Static", "changePassword", "changeTo|forgotten"}));
    const auto during = logInAgain();
    // The error reaches the caller of advance(), so work that was due after it may not have run
    // yet. The later advance(1s) gives it its turn.
    EXPECT_THROW(scheduler.advance(0s), std::runtime_error);
    EXPECT_TRUE(anna.isClosed());

    const auto after = logInAgain();
    scheduler.advance(1s);
    for (const auto& link : {during, after}) {
        EXPECT_THAT(link->received, HasSubstr("<A>" + anna.userID + "</A><A>SUCCESS</A>"));
    }
}

// A check that cannot read the account must still end, or every later login of the account from that address waits.
TEST_F(Time, APasswordCheckThatCannotReadTheAccountHoldsUpNoLogin) {
    const App anna = logIn(support::Transport::Socket, "anna");
    Database outside(folder.path() / "tessaro.db", scheduler);
    const auto unread = connect();
    server.links().linkReceived(*unread, support::HELLO_FRAME);
    // Handed over without advancing, so that the table can be taken away between the arrival of
    // the login and the check of its password.
    server.links().linkReceived(*unread, support::frameText("u14", {anna.userID, "secret"}));
    outside.runScript("ALTER TABLE accounts RENAME TO hidden_accounts");
    // The failed read must be dealt with inside the check. An error that escaped would leave the
    // scheduler's work cut short.
    EXPECT_NO_THROW(scheduler.advance(0s));
    outside.runScript("ALTER TABLE hidden_accounts RENAME TO accounts");
    EXPECT_TRUE(unread->isClosed) << "its app would wait for an answer for ever";
    EXPECT_THAT(unread->received, Not(HasSubstr("<A>" + anna.userID + "</A>")));

    // Comes from the same address as the failed check, and so would wait for ever if that one
    // still counted as running.
    EXPECT_TRUE(logsIn(anna.userID, "secret"));
}

TEST_F(Time, AMoveWindsTheTurnClockUpAgain) {
    const auto anna = searchAs("anna");
    const auto bert = searchAs("bert");
    // Anna's heartbeat after each step keeps her link from ending for silence, which would hide
    // what the turn clock does.
    const auto wait = [&](Duration time) {
        scheduler.advance(time);
        send(*anna, "u2", {"CLIENT_HEARTBEAT", "1", "", "0"});
    };
    wait(59s);
    // Bert moves first and passes at 59 seconds, which starts Anna's turn. At 118 seconds she has
    // had 59 of it and is not skipped; at 119 her 60 are up.
    send(*bert, "u70", {"game_1", "MSG_TURN", "type|pass", "data|<move type='pass'/>"});
    wait(59s);
    EXPECT_THAT(anna->received, Not(HasSubstr("skip")));
    wait(1s);
    EXPECT_THAT(anna->received, HasSubstr(R"(type="skip" playerID="1" userName="anna")"));
}

TEST_F(Time, AnIdlePollIsAnsweredEmptyAndASilentSessionEnds) {
    const support::Reply hello("<frames>" + post("mode=d&data=" + std::string(support::HELLO_FRAME))->value() +
                               "</frames>");
    const std::string poll = "mode=c&sid=" + hello["//A[2]"] + "&rid=";
    const auto idle = post(poll + "1");
    scheduler.advance(10s);
    // No value means that the poll is still held; the empty text further down means that it was
    // answered with nothing to tell.
    EXPECT_EQ(*idle, std::nullopt);
    scheduler.advance(10s);
    EXPECT_EQ(*idle, "");

    const auto last = post(poll + "2");
    scheduler.advance(10s);
    // This is 30 seconds after the hello. The polls at 0 and 20 seconds did not keep the session
    // alive, so polling alone does not count as a sign of life.
    EXPECT_EQ(*last, "<U><M>u84</M></U>");
    // Read without advancing: a session that is gone is answered at once.
    EXPECT_EQ(*post(poll + "3"), "<U><M>u85</M></U>");
}

TEST_F(Time, AnAccountMaySendSomeMailEachHour) {
    const auto anna = logInAs("anna");
    const auto bert = logInAs("bert");
    const auto invite = [&](Link& link) {
        send(link, "u71",
             {"UserManager-Static", "sendEmail", "to|carl@example.com", "from|x", "subject|Play!",
              "message|<p>Join me</p>"});
    };
    // Counts drafts and finished mails alike, so it does not matter here whether their turn has
    // been committed.
    const auto mails = [&] { return std::distance(std::filesystem::directory_iterator(folder.path() / "mail"), {}); };
    for (int count = 0; count < 25; ++count) {
        invite(*anna);
    }
    // The last five of the 25 are refused without ending the link. Bert's mail then makes 21, so
    // the allowance belongs to the account and not to the server.
    EXPECT_EQ(mails(), 20);
    invite(*bert);
    EXPECT_EQ(mails(), 21);
    EXPECT_FALSE(anna->isClosed);

    // Logging in again does not renew the allowance.
    scheduler.advance(59min + 30s);
    const auto again = logInAs("anna");
    // At 59 minutes and 30 seconds the first mails still count, and this one is refused. Half a
    // minute later the hour is over and the next is taken.
    invite(*again);
    EXPECT_EQ(mails(), 21);
    scheduler.advance(30s);
    invite(*again);
    EXPECT_EQ(mails(), 22);
}

TEST_F(Time, AnAccountKeepsItsLatestPushTokensOfBearableLength) {
    const auto anna = logInAs("anna");
    const auto bert = logInAs("bert");
    const auto assign = [&](Link& link, const std::string& token, const std::string& platform = "ios") {
        send(link, "u71",
             {"userModule", "assignPushDeviceTokenToUser", "devicePushToken|" + token, "isHDVersion|false",
              "platform|" + platform});
    };
    assign(*anna, std::string(4097, 'f'));
    assign(*anna, "long platform", std::string(17, 'x'));
    assign(*anna, std::string(4096, 'e'));
    // An account keeps five tokens. After "five" Anna has one to five; "two" comes again and moves
    // to the end; "six" pushes out "one", leaving three, four, five, two, six.
    for (const std::string token : {"one", "two", "three", "four", "five", "two", "six"}) {
        assign(*anna, token, "android");
    }
    assign(*bert, "seven");
    // A token belongs to one account at a time, so Bert takes "three" away from Anna, who is left
    // with four.
    assign(*bert, "three");

    Database database(folder.path() / "tessaro.db", scheduler);
    // Sorted by account and then by row, which is the order of assignment, because a token that is
    // assigned again gets a new row.
    Query query = database.query("SELECT group_concat(token, ' ') FROM "
                                 "(SELECT token FROM push_tokens JOIN accounts ON account = id "
                                 "ORDER BY name, push_tokens.rowid)");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(), "four five two six seven three");
    EXPECT_FALSE(anna->isClosed);
}

TEST_F(Time, RepeatedFailuresSlowTheirAddressUntilARightPassword) {
    logInAs("anna");
    const auto guesser = connect();
    // An address of its own, so that its failures are counted apart from those of the links that
    // connect() opens.
    guesser->address = "198.51.100.7";
    server.links().linkReceived(*guesser, support::HELLO_FRAME);
    const auto answers = [&] {
        scheduler.advance(0s);
        std::vector<std::string> statuses;
        const std::string start = "<M>u49</M><L><A>anna</A><A>";
        // Each find leaves the position at the start of the frame; adding the length of the start
        // moves it to the status, which runs up to the next tag.
        for (auto at = guesser->received.find(start); at != std::string::npos; at = guesser->received.find(start, at)) {
            at += start.size();
            statuses.push_back(guesser->received.substr(at, guesser->received.find('<', at) - at));
        }
        // What was read is cleared, so each call returns only the answers that came since the one
        // before.
        guesser->received.clear();
        return statuses;
    };
    const auto guess = [&](const std::string& password) {
        server.links().linkReceived(*guesser, support::frameText("u14", {"anna", password}));
    };
    const auto owner = [&] {
        const auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        send(*link, "u14", {"anna", "anna"});
        return link->received.find("<A>anna</A><A>SUCCESS</A>") != std::string::npos;
    };

    for (int count = 0; count < 3; ++count) {
        guess("wrong");
    }
    EXPECT_EQ(answers().size(), 3U) << "a few mistakes cost nothing";

    // The wait doubles with each further failure, and the right password in the last row has to
    // sit out its 4 seconds as well.
    const struct {
        Duration delay;
        const char* password;
    } slowed[] = {{1s, "wrong"}, {2s, "wrong"}, {4s, "anna"}};
    for (const auto& [delay, password] : slowed) {
        guess(password);
        EXPECT_TRUE(owner()) << "the owner logs in from elsewhere at once";
        // One millisecond short of the delay there must be no answer, and at the full delay
        // exactly one, so the delay is checked from both sides.
        scheduler.advance(delay - 1ms);
        EXPECT_THAT(answers(), IsEmpty()) << delay.count();
        scheduler.advance(1ms);
        EXPECT_EQ(answers().size(), 1U) << delay.count();
    }
    send(*guesser, "u86", {"anna", ""});
    // After three or more failures a wrong guess would have had to wait. This one is answered by
    // the advance(0s) within answers(), so the count began anew.
    guess("wrong");
    EXPECT_THAT(answers(), ElementsAre("AUTHORIZATION_FAILED")) << "the right password has ended the delays";
}

TEST_F(Time, OnlyAFewUploadsAreTakenAtOnce) {
    const std::string type = "multipart/form-data; boundary=edge";
    const std::string body = "--edge\r\nContent-Disposition: form-data; name=\"filedata\"\r\n\r\n\x89PNG\r\n\x1A\n"
                             "IEND\xAE\x42\x60\x82\r\n\r\n--edge--";
    std::vector<int> answers;
    const auto upload = [&] {
        server.web().handle(
            {"POST", "/facebookImage/uploadImage.php", type, body},
            [&answers](const HttpResponse& answer) { answers.push_back(static_cast<int>(answer.status)); });
    };
    // No time passes between the six, so four are still being worked on when the last two come.
    // Those are turned away at once, which is why the two 503 come before any 200.
    for (int count = 0; count < 6; ++count) {
        upload();
    }
    EXPECT_THAT(answers, ElementsAre(503, 503));
    scheduler.advance(0s);
    // The four have finished and made room, so one more upload is taken: five answers of 200 in
    // all.
    upload();
    scheduler.advance(0s);
    EXPECT_THAT(answers, ElementsAre(503, 503, 200, 200, 200, 200, 200));
}

TEST(Experience, TodaysStartsAfreshAtMidnightAndTheLeaderboardKeepsAPlaceForItsViewer) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database(folder.path() / "test.db", scheduler);
    AccountStore accounts(database);
    // A whole number of days from the clock's epoch, so one millisecond less already belongs to
    // the day before.
    const WallTime midnight(20'000 * 24h);
    const auto earn = [&](const std::string& name, int before, int after) {
        Account account{.userID = name, .name = name};
        // Gives the account its ID, which save() and the caller need, so it must come first.
        accounts.add(account);
        account.statistics.addExperience(before, dayOf(midnight - 1ms));
        if (after > 0) {
            account.statistics.addExperience(after, dayOf(midnight));
        }
        accounts.save(account);
        return account.id;
    };
    const AccountID anna = earn("anna", 600, 0);
    earn("bert", 300, 20);
    earn("carl", 10, 50);

    const auto places = [&](std::optional<Day> day) {
        const support::Reply reply(leaderboardDocument(accounts.leaderboard(anna, day, 2), day));
        return testing::PrintToString(reply.all(day ? "//experience_today/*/@*" : "//experience/*/@*"));
    };
    // Over all time Anna has 600 and Bert 300 + 20 = 320; Carl's 60 do not make a board of two.
    // The last three values are the viewer's own place.
    EXPECT_EQ(places(std::nullopt), R"({ "1", "anna", "600", "2", "bert", "320", "1", "anna", "600" })");
    // For the day Carl has 50 and Bert 20. Anna earned hers before midnight, so she has 0 and
    // stands third, below the board's two places, yet is still shown.
    EXPECT_EQ(places(dayOf(midnight)), R"({ "1", "carl", "50", "2", "bert", "20", "3", "anna", "0" })");

    const Attributes attributes = attributesOf(accounts.get(anna), dayOf(midnight));
    EXPECT_EQ(attributes.size(), 26U);
    for (const Attribute& expected :
         Attributes{{"EXPERIENCE_TODAY", "0"}, {"RANKVALUE", "1"}, {"STATS_EXP_UNTIL_NEXT_LEVEL", "900"}}) {
        EXPECT_THAT(attributes, Contains(expected)) << expected.name;
    }
}

TEST(Experience, EveryViewerSeesTheBoardsAsAFullRankingWouldShowThem) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database(folder.path() / "test.db", scheduler);
    AccountStore accounts(database);
    const Day today = dayOf(scheduler.now());
    struct Player {
        AccountID id;
        std::string name;
        int experience;
        int experienceToday;
    };
    // Few figures, so that many tie; some earned only yesterday, and some earned nothing in a game today.
    std::vector<Player> players;
    for (int number = 0; number < 24; ++number) {
        Account account{.userID = std::to_string(number), .name = "p" + std::to_string(number)};
        accounts.add(account);
        if (const int earlier = number % 3 * 10; earlier > 0) {
            account.statistics.addExperience(earlier, today - std::chrono::days(1));
        }
        // Number 7 earned 7 % 3 * 10 = 10 yesterday and 7 % 5 * 5 = 10 today, 20 in all. Number 8
        // has 20 from yesterday and a game today that brought 0, and number 5 did not play today.
        if (number % 4 != 1) {
            account.statistics.addExperience(number % 4 == 0 ? 0 : number % 5 * 5, today);
        }
        accounts.save(account);
        const Statistics& figures = account.statistics;
        players.push_back({account.id, account.name, figures.experience, figures.experienceOn(today)});
    }

    const auto textOf = [](const Standing& standing) {
        return std::to_string(standing.position) + ' ' + standing.name + ' ' + std::to_string(standing.experience);
    };
    for (const auto day : {std::optional<Day>(), std::optional(today)}) {
        // The most experience comes first, and equal figures are ordered by the lower account ID.
        // Without that second key, tied players could stand in either order and the comparison
        // would not be exact.
        std::ranges::sort(players, {}, [&day](const Player& player) {
            return std::pair(-(day ? player.experienceToday : player.experience), player.id);
        });
        std::vector<std::string> ranking;
        ranking.reserve(players.size());
        for (const Player& player : players) {
            // The position is taken from the size before the new entry is added, so the first
            // player gets 1.
            ranking.push_back(textOf(
                {static_cast<int>(ranking.size()) + 1, player.name, day ? player.experienceToday : player.experience}));
        }
        // A board of 5 leaves most viewers outside it, while one of 100 is longer than the 24
        // players and must simply show them all.
        for (const int length : {5, 100}) {
            const std::vector<std::string> top(ranking.begin(), ranking.begin() + std::min<int>(length, 24));
            for (std::size_t place = 0; place < players.size(); ++place) {
                // The players are sorted for this board, so the viewer at each index must find
                // their own standing equal to the ranking's entry at that index.
                const Leaderboard board = accounts.leaderboard(players[place].id, day, length);
                std::vector<std::string> shown;
                std::ranges::transform(board.top, std::back_inserter(shown), textOf);
                EXPECT_EQ(shown, top) << length << (day ? " today" : "");
                EXPECT_EQ(textOf(board.own), ranking[place]) << (day ? "today" : "");
            }
        }
    }
}

TEST(Checkpoints, KeepTheLogShort) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database(folder.path() / "test.db", scheduler);
    database.runScript("CREATE TABLE filler (bytes)");
    for (int megabytes = 0; megabytes < 30; ++megabytes) {
        database.run("INSERT INTO filler VALUES (zeroblob(1 << 20))");
        // Gives the server's due work a chance after each insert. Inserts with no such pause would
        // leave a deferred checkpoint no moment to run.
        scheduler.advance(0s);
    }
    // About 30 MiB have gone through the log by now, so a length below 12 MiB means that its space
    // was used again.
    EXPECT_LT(file_size(folder.path() / "test.db-wal"), 12U << 20);
}

// The login's answer drops the link, either within the handling of the batch that brought it or in a later turn.
TEST_F(Time, ALoginThatCannotReadItsAccountEndsItsLinkAndTheRestOfItsBatch) {
    const App anna = logIn(support::Transport::Socket, "anna");
    Database outside(folder.path() / "tessaro.db", scheduler);
    // Renaming the column makes each statement that names it fail, while the table and its rows
    // stay. It is done over a second connection, behind the server's back.
    const auto hideAccounts = [&] { outside.runScript("ALTER TABLE accounts RENAME COLUMN id TO hidden_id"); };
    const auto showAccounts = [&] { outside.runScript("ALTER TABLE accounts RENAME COLUMN hidden_id TO id"); };
    const std::string login = support::frameText("u14", {anna.userID, "secret"});
    for (const auto transport : {support::Transport::Socket, support::Transport::Http}) {
        const std::string over = transport == support::Transport::Socket ? "socket" : "http";
        const App atOnce = open(transport);
        hideAccounts();
        std::string batch = login;
        batch += support::frameText("u71", {"userModule", "createAccountFromFacebook", "emailAddress|",
                                            "userName|after_" + over, "password|after_" + over});
        // Both frames arrive in one piece while the account cannot be read. The login fails, and
        // the creation after it must not be carried out, even though it stands in the same batch.
        atOnce.send(batch);
        showAccounts();
        scheduler.advance(0s);
        EXPECT_TRUE(atOnce.isClosed()) << over;
        // The ID to log in with would have been the password of that second frame, so this login
        // fails only if no such account was made.
        EXPECT_FALSE(logsIn("after_" + over, "after_" + over)) << over << ": the frame after the login was acted on";

        const App later = open(transport);
        later.send(login);
        // Now the login has arrived while the store was whole, and only the check that runs on
        // advance() finds the column gone.
        hideAccounts();
        scheduler.advance(0s);
        showAccounts();
        EXPECT_TRUE(later.isClosed()) << over;
        EXPECT_TRUE(logsIn(anna.userID, "secret")) << over;
    }
}

/// The service alone, over a store that holds one account with the password "secret".
struct PasswordChanges : testing::Test {
    // The body runs after all members are built, including the account and its hash, which are
    // declared further down.
    PasswordChanges() { accounts.add(anna); }

    // Each member is built from those above it, so their order must be kept: the database needs
    // the folder and scheduler, the store the database, and the service the store.
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database{folder.path() / "test.db", scheduler};
    AccountStore accounts{database};
    AccountService service{accounts, scheduler, 0};
    Account anna{.kind = Account::Kind::Email,
                 .userID = "anna",
                 .name = "anna",
                 .address = "anna@example.com",
                 .passwordHash = hashPassword("secret")};
    const std::shared_ptr<int> owner = std::make_shared<int>(0);
};

// Telling of a failed change may throw; the account's logins must not wait for the change all the same.
TEST_F(PasswordChanges, OneThatFailsHoldsUpNoLoginThoughTellingOfItThrows) {
    database.runScript("CREATE TRIGGER refuse BEFORE UPDATE OF password_hash ON accounts "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Requester requester{"192.0.2.1", owner};

    // Nothing is written yet. The callback is called with the outcome when the scheduler runs the
    // work, and throws only when the change has failed.
    service.changePassword(anna.id, requester, "forgotten", [](PasswordChange change) {
        if (change == PasswordChange::Failed) {
            throw std::runtime_error("cannot tell of the failure");
        }
    });
    EXPECT_THROW(scheduler.advance(0s), std::runtime_error);
    // Empty until the service answers, so a login that is still waiting can be told from one whose
    // password was wrong.
    std::optional<bool> isRight;
    service.verify(anna.id, requester, "secret", [&isRight](const Verdict& verdict) { isRight = verdict.isRight; });
    scheduler.advance(1s);
    EXPECT_EQ(isRight, std::optional(true)) << "the login waits for the change";
}

// A flood of peers that get themselves dropped must not hide that the store fails.
TEST_F(Time, TheServersOwnFaultIsWrittenThroughAFloodOfDroppedLinks) {
    testing::internal::CaptureStderr();
    // Three times the lines that the throttle lets through in a second, so its allowance is used
    // up before the server's own fault occurs.
    for (int count = 0; count < 3 * LogThrottle::LINES_PER_SECOND; ++count) {
        server.links().linkReceived(*connect(), "junk");
    }
    const auto asking = connect();
    server.links().linkReceived(*asking, support::HELLO_FRAME);
    Database(folder.path() / "tessaro.db", scheduler).runScript("ALTER TABLE accounts RENAME TO hidden_accounts");
    // This request is answered without a login but has to read the accounts, so it is the one that
    // meets the missing table.
    server.links().linkReceived(*asking,
                                support::frameText("u71", {"UserManager-Static", "checkIfUserCanLogin", "userID|x"}));
    // Writes out the summary of the lines held back. It must come before the capture ends, or the
    // summary would be missing from the text.
    logLeftOutLines();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(asking->isClosed);
    // Written at once and whole, not only quoted as the example of what was left out.
    EXPECT_THAT(log, testing::ContainsRegex("tessaro-server: client [0-9]+: [^\n]*no such table: accounts\n"));
    EXPECT_THAT(log, HasSubstr("dropped: a frame is not XML"));
}

// Each client has only so many lines of its own in the log, and a peer may spend them all on what it gets wrong.
TEST_F(Time, ALinkThatTheServersOwnFaultDropsIsToldOfAfterThePeersOwnLines) {
    const std::string userID = logIn(support::Transport::Socket, "anna").userID;
    const App changer = logIn(support::Transport::Socket, "bert");
    Database outside(folder.path() / "tessaro.db", scheduler);
    // Sends frames that the server notes in the log but does not drop the app for, until the app's
    // own share of lines is surely spent.
    const auto spendNotes = [](const App& app) {
        for (int count = 0; count < 3 * LogThrottle::LINES_PER_SECOND; ++count) {
            app.send(support::frameText("u11", {}));
        }
    };
    testing::internal::CaptureStderr();

    const App guest = open(support::Transport::Socket);
    spendNotes(guest);
    // The login is only pending here. The column is renamed after it has arrived, so that the
    // password check itself fails.
    guest.send(support::frameText("u14", {userID, "secret"}));
    outside.runScript("ALTER TABLE accounts RENAME COLUMN id TO hidden_id");
    scheduler.advance(0s);
    outside.runScript("ALTER TABLE accounts RENAME COLUMN hidden_id TO id");
    EXPECT_TRUE(guest.isClosed());

    spendNotes(changer);
    outside.runScript("CREATE TRIGGER refuse BEFORE UPDATE OF password_hash ON accounts "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    changer.send(support::frameText("u71", {"UserManager-Static", "changePassword", "changeTo|changed"}));
    // The failed write passes on through advance(), unlike the unreadable account above, which the
    // check deals with itself.
    EXPECT_THROW(scheduler.advance(0s), std::runtime_error);
    EXPECT_TRUE(changer.isClosed());

    logLeftOutLines();
    const std::string log = testing::internal::GetCapturedStderr();
    // Not merely as the example of what was left out.
    for (const char* const drop : {"its password could not be checked", "its password change could not be written"}) {
        // The pattern takes in the line's beginning and its end, so a mention of the same words
        // within a summary line does not match.
        EXPECT_THAT(log, testing::ContainsRegex(std::string("tessaro-server: client [0-9]+: dropped: ") + drop + '\n'));
    }
}

// A change and the notice that tells of it are kept together or not at all, and a mail that cannot be written takes the
// links of its turn with it, so that an inviter learns that the invitation is not on its way.
TEST_F(Time, ATurnWhoseMailCannotBeWrittenIsLost) {
    using support::Transport;
    server.gatherCommits();
    const std::string changerID = logIn(Transport::Socket, "changer").userID;
    const std::string inviterID = logIn(Transport::Http, "inviter").userID;
    // Logs in to an account that exists already, which logIn() cannot do, and keeps the login's
    // turn.
    const auto logInAgain = [&](Transport transport, const std::string& userID) {
        App app = open(transport);
        app.userID = userID;
        app.send(support::frameText("u14", {userID, "secret"}));
        scheduler.advance(0s);
        EXPECT_TRUE(server.commitGathered());
        return app;
    };
    // The invitation is longer than the notice, so that a cap between the two lets only the notice be written.
    const auto changeAndInvite = [&](const App& changer, const App& inviter) {
        // The ASSERT below leaves only this function when it fails, not the test, and works only
        // because the function returns nothing.
        changer.send(support::frameText("u71", {"UserManager-Static", "changePassword", "changeTo|changed"}));
        ASSERT_TRUE(server.commitGathered()) << "the hash is written in a later turn";
        // With 8,000 characters of message the invitation is above the cap of 4,000, and the hash,
        // the notice and the invitation fall into one turn.
        inviter.send(support::frameText("u71", {"UserManager-Static", "sendEmail", "to|carl@example.com", "from|x",
                                                "subject|Play!", "message|" + std::string(8'000, 'x')}));
        scheduler.advance(0s);
    };
    const auto mails = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "mail")) {
            names.push_back(entry.path().extension().string());
        }
        return names;
    };

    const App changer = logInAgain(Transport::Socket, changerID);
    const App inviter = logInAgain(Transport::Http, inviterID);
    {
        // The cap ends with this block, before the commit. The database could therefore be written
        // by then, and the turn is lost because of its mail alone.
        const FullDisk full(4'000);
        changeAndInvite(changer, inviter);
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(server.commitGathered());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("acted for: a mail of the turn could not be written"));
    EXPECT_TRUE(changer.isClosed());
    EXPECT_TRUE(inviter.isClosed());
    EXPECT_TRUE(logsIn(changerID, "secret"));
    EXPECT_FALSE(logsIn(changerID, "changed"));
    // The notice itself fitted under the cap, so its draft had been written and had to be removed
    // again.
    EXPECT_THAT(mails(), IsEmpty()) << "the notice's draft goes with its turn";

    const App changerAgain = logInAgain(Transport::Socket, changerID);
    const App inviterAgain = logInAgain(Transport::Http, inviterID);
    // The same steps without a cap: both mails are finished, the new password holds and nobody is
    // closed. This shows that it was the cap that made the first attempt fail.
    changeAndInvite(changerAgain, inviterAgain);
    EXPECT_TRUE(server.commitGathered());
    EXPECT_THAT(mails(), ElementsAre(".eml", ".eml"));
    EXPECT_TRUE(logsIn(changerID, "changed"));
    EXPECT_FALSE(changerAgain.isClosed());
    EXPECT_FALSE(inviterAgain.isClosed());
}

// An operator can tell a full disk from a damaged file by the line.
TEST_F(Time, TheLineOfALostTurnSaysWhyTheDatabaseLostIt) {
    server.gatherCommits();
    const App anna = logIn(support::Transport::Socket, "anna");
    testing::internal::CaptureStderr();
    loseTurn([&] {
        anna.send(support::frameText("u71", {"userModule", "assignPushDeviceTokenToUser", "devicePushToken|lost",
                                             "isHDVersion|false", "platform|ios"}));
        scheduler.advance(0s);
    });
    // The write beyond the file limit fails with EFBIG, which SQLite reports in these words; the
    // server passes them on in its line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("lost a turn, and closed the connections that it acted for: disk I/O error"));
}

// A turn's end that a full disk loses is skipped as soon as the disk has room again, and only once.
TEST_F(Time, ASkipThatALostTurnTookIsMadeSoonAfterAndOnce) {
    server.gatherCommits();
    const auto anna = searchAs("anna");
    const auto bert = searchAs("bert");
    ASSERT_TRUE(server.commitGathered());
    // Counts the skips in what the link has recorded; searching on from one character further
    // keeps a match from being found twice.
    const auto skips = [](const RecordingLink& link) {
        int count = 0;
        for (auto at = link.received.find(R"(type="skip")"); at != std::string::npos;
             at = link.received.find(R"(type="skip")", at + 1)) {
            ++count;
        }
        return count;
    };
    // Each player asks for something, so that neither link falls silent.
    const auto wait = [&](Duration time) {
        scheduler.advance(time);
        for (const auto& link : {anna, bert}) {
            send(*link, "u71", {"userModule", "getRegisteredGames"});
        }
        ASSERT_TRUE(server.commitGathered());
    };

    wait(59s);
    // The turn ends at 60 seconds and the skip is made within a turn that cannot be kept. Nobody
    // asked for it, so the players' links stay open and can be told again.
    loseTurn([&] { scheduler.advance(1s); });
    // What the lost turn sent never left.
    anna->received.clear();
    // The recording link takes down frames as they are handed to it, even those of a turn that is
    // lost, so both records are emptied by hand.
    bert->received.clear();
    // Two seconds in four kept turns: time enough for the skip to be made again, and for a second
    // one to show if it were repeated.
    for (int step = 0; step < 4; ++step) {
        scheduler.advance(500ms);
        ASSERT_TRUE(server.commitGathered());
    }
    EXPECT_EQ(skips(*anna), 1);
    EXPECT_EQ(skips(*bert), 1);
    // These 58 seconds lead to 120. Counted from the lost skip at 60, the next turn would end just
    // now; counted from the repeated one, it has some time left. They are split because the
    // players last spoke at 59 and would be closed for silence at 119.
    wait(30s);
    wait(28s);
    EXPECT_EQ(skips(*anna), 1) << "the next turn has its full length";
    EXPECT_EQ(skips(*bert), 1);
}

// Were the clock to run on from the lost move, the turn would end late, and the server's clock would not match the
// store.
TEST_F(Time, AMoveThatALostTurnTookLeavesTheClockAsTheStoreHasIt) {
    server.gatherCommits();
    const auto anna = searchAs("anna");
    const auto bert = searchAs("bert");
    ASSERT_TRUE(server.commitGathered());
    scheduler.advance(30s);
    // Bert's pass comes at 30 seconds and is undone. His turn must therefore still end at 60, as
    // the store has it, and not be replaced by a turn of Anna's that ends at 90.
    loseTurn([&] { send(*bert, "u70", {"game_1", "MSG_TURN", "type|pass", "data|<move type='pass'/>"}); });
    anna->received.clear();
    scheduler.advance(29s);
    // Anna last spoke at the start, so without this she would be closed for silence at the same
    // moment as the skip is due.
    send(*anna, "u71", {"userModule", "getRegisteredGames"});
    ASSERT_TRUE(server.commitGathered());
    EXPECT_THAT(anna->received, Not(HasSubstr("skip")));
    scheduler.advance(1s);
    ASSERT_TRUE(server.commitGathered());
    // The skip names Bert, which shows that the turn is still his and that the lost pass did not
    // hand it on.
    EXPECT_THAT(anna->received, HasSubstr(R"(type="skip" playerID="2" userName="bert")"));
}

// As a change ends, the checks that waited for it are made one after the other. One whose answer throws must leave the
// others, and the later logins from their addresses, to be answered all the same.
TEST_F(PasswordChanges, ALoginWhoseAnswerThrowsHoldsUpNoOtherThatWaitedForTheChange) {

    std::optional<PasswordChange> change;
    service.changePassword(anna.id, {"192.0.2.1", owner}, "changed", [&change](PasswordChange made) { change = made; });
    // Each login has an address of its own, so the two wait for the change and not for each other.
    service.verify(anna.id, {"192.0.2.2", owner}, "secret",
                   [](const Verdict& /*verdict*/) { throw std::runtime_error("cannot answer"); });
    std::optional<Verdict> waited;
    service.verify(anna.id, {"192.0.2.3", owner}, "secret", [&waited](const Verdict& verdict) { waited = verdict; });
    // The change and both logins are still pending. With the table gone the change fails, and the
    // checks released by it cannot read the account either.
    database.runScript("ALTER TABLE accounts RENAME TO hidden_accounts");
    EXPECT_THROW(scheduler.advance(0s), std::runtime_error);
    database.runScript("ALTER TABLE hidden_accounts RENAME TO accounts");
    EXPECT_EQ(change, std::optional(PasswordChange::Failed));
    ASSERT_TRUE(waited.has_value()) << "a login that waited for the change is never answered";
    // The login gets an answer, but one that says the password was never compared, so it is not
    // taken for a wrong password.
    EXPECT_FALSE(waited->wasChecked);

    std::optional<bool> isRight;
    // From the address of the login that was answered without a check: that check must have been
    // struck off as finished, or this one would queue behind it.
    service.verify(anna.id, {"192.0.2.3", owner}, "secret",
                   [&isRight](const Verdict& verdict) { isRight = verdict.isRight; });
    scheduler.advance(1s);
    EXPECT_EQ(isRight, std::optional(true)) << "the address's logins wait for a check that never ends";
}

/// Hands each frame that it is sent to `onSend`.
struct WatchedLink final : Link {
    // The hook runs in the midst of the server's own work, so a test can change the store at an
    // exact point within a turn.
    void send(std::string_view frame) override { onSend(frame); }
    // Does nothing, so a test cannot see from this link that the server has closed it.
    void close() override {}
    const std::string& sessionID() const override { return name; }
    const std::string& peerAddress() const override { return address; }

    std::function<void(std::string_view frame)> onSend = [](std::string_view /*frame*/) {};
    std::string name;
    std::string address = "192.0.2.1";
};

// The password was right, but the account could not be read to admit its player. The app waits for an answer, and only
// a lost link tells it to try again.
TEST_F(Time, ALoginWhoseAccountCannotBeReadOnceItsPasswordHoldsEndsItsLink) {
    const App anna = logIn(support::Transport::Socket, "anna");
    const auto earlier = std::make_shared<WatchedLink>();
    server.links().linkOpened(earlier);
    server.links().linkReceived(*earlier, support::HELLO_FRAME);
    send(*earlier, "u14", {anna.userID, "secret"});
    // The account is lost between the check of the password and the admission, as the earlier login is ended.
    Database outside(folder.path() / "tessaro.db", scheduler);
    // The second login ends the first, and the frame that tells of it is sent after the password
    // was found right and before the account is read to admit the player. Other frames leave the
    // table alone.
    earlier->onSend = [&outside](std::string_view frame) {
        if (frame.find(Replies::LOGGED_IN_ELSEWHERE) != std::string_view::npos) {
            outside.runScript("ALTER TABLE accounts RENAME TO hidden_accounts");
        }
    };
    const auto later = connect();
    server.links().linkReceived(*later, support::HELLO_FRAME);
    server.links().linkReceived(*later, support::frameText("u14", {anna.userID, "secret"}));
    EXPECT_THROW(scheduler.advance(0s), std::runtime_error);
    // The hook refers to a local database that is destroyed before the server, which may hold the
    // link longer. It must be dropped here, and before the table returns, lest another such frame
    // hide it again.
    earlier->onSend = [](std::string_view /*frame*/) {};
    outside.runScript("ALTER TABLE hidden_accounts RENAME TO accounts");
    EXPECT_TRUE(later->isClosed) << "its app would wait for an answer for ever";
    EXPECT_THAT(later->received, Not(HasSubstr("<A>" + anna.userID + "</A>")));
    // Neither the failed admission nor the hidden table leaves anything behind that holds up the
    // account.
    EXPECT_TRUE(logsIn(anna.userID, "secret"));
}

}  // namespace
}  // namespace tessaro::server
