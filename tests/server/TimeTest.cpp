#include "server/Options.h"
#include "server/Server.h"
#include "server/wire/AccountWire.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/WireClient.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>

namespace tessaro::server {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Time that passes only when the test says so, for what would take the real program minutes or days.
class SteppedScheduler final : public Scheduler {
public:
    WallTime now() const override { return _now; }

    Timer after(Duration delay, Task task) override {
        Timer timer = std::make_shared<char>();
        _due.emplace(_now + delay, [handle = std::weak_ptr(timer), task = std::move(task)] {
            if (!handle.expired()) {
                task();
            }
        });
        return timer;
    }

    void inBackground(Task work, Task done) override {
        work();
        _due.emplace(_now, std::move(done));
    }

    void advance(Duration time) {
        const WallTime end = _now + time;
        while (!_due.empty() && _due.begin()->first <= end) {
            const auto next = _due.extract(_due.begin());
            _now = std::max(_now, next.key());
            next.mapped()();
        }
        _now = end;
    }

private:
    WallTime _now{20'000 * 24h};
    std::multimap<WallTime, Task> _due;
};

struct RecordingLink final : Link {
    void send(std::string_view frame) override { received += frame; }
    void close() override { isClosed = true; }
    const std::string& sessionID() const override { return name; }

    std::string name;
    std::string received;
    bool isClosed = false;
};

struct Time : testing::Test {
    std::shared_ptr<RecordingLink> connect() {
        auto link = std::make_shared<RecordingLink>();
        server.links().linkOpened(link);
        return link;
    }

    void send(Link& link, const std::string& id, const support::Texts& arguments) {
        server.links().linkReceived(link, support::frameText(id, arguments));
        scheduler.advance(0s);
    }

    std::shared_ptr<RecordingLink> searchAs(const std::string& name) {
        auto link = connect();
        server.links().linkReceived(*link, support::HELLO_FRAME);
        send(*link, "u71",
             {"userModule", "createAccountFromFacebook", "emailAddress|", "userName|" + name, "password|" + name});
        send(*link, "u14", {name, name});
        send(*link, "u71", {"createRoomModule", "searchForGame", "gameMode|adrenalineMode", "friendID|", "stake|10"});
        return link;
    }

    /// The answer's body, once there is one.
    std::shared_ptr<std::optional<std::string>> post(const std::string& form) {
        auto body = std::make_shared<std::optional<std::string>>();
        server.web().handle({"POST", "/", "", form}, [body](const HttpResponse& answer) { *body = answer.body; });
        return body;
    }

    support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Server server{Options{.dataFolder = folder.path()}, scheduler, [] { return 0.25; }};
};

TEST_F(Time, ASilentLinkIsClosedAndLeavesItsRoom) {
    const auto mute = connect();
    const auto anna = searchAs("anna");
    scheduler.advance(59s);
    EXPECT_TRUE(mute->isClosed) << "it never said hello";
    send(*anna, "u3", {"", "", "_PING", "1", "", "0"});
    scheduler.advance(59s);
    EXPECT_FALSE(anna->isClosed);
    scheduler.advance(1s);
    EXPECT_TRUE(anna->isClosed);
    EXPECT_THAT(searchAs("bert")->received, Not(HasSubstr("GamePLAY")));
}

TEST_F(Time, ALinkMustLogInOrKeepAskingForSomething) {
    const auto links = std::array{connect(), connect(), connect()};
    for (const auto& link : links) {
        send(*link, "u65", {"Syndar", "test", "1.10.3"});
    }
    const auto& [idle, ignored, beating] = links;
    const auto anna = searchAs("anna");
    for (int step = 0; step < 7; ++step) {
        scheduler.advance(5s);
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
    options.net.unreadOutput = std::size_t{3} << 20;
    Server server(options, scheduler, [] { return 0.25; });
    const auto post = [&](const std::string& form) {
        auto body = std::make_shared<std::optional<std::string>>();
        server.web().handle({"POST", "/", "", form}, [body](const HttpResponse& answer) { *body = answer.body; });
        scheduler.advance(0s);
        return body->value_or("");
    };
    struct Session {
        std::string form;
        std::string clientID;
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
    const auto poll = [&](const Session& session) { return post("mode=c&rid=1" + session.form); };

    Session guest = open();
    echo(guest, 50'000, 7);
    EXPECT_EQ(poll(guest), "<U><M>u85</M></U>") << "gone, with all that it left unread";

    Session anna = logIn("anna");
    Session bert = logIn("bert");
    echo(anna, 200'000, 10);
    echo(bert, 200'000, 8);
    EXPECT_EQ(poll(anna), "<U><M>u85</M></U>");
    EXPECT_EQ(support::Reply("<f>" + poll(bert) + "</f>").all("//U[M='u7'][L/A='BEAT']").size(), 8U);
}

TEST_F(Time, AMoveWindsTheTurnClockUpAgain) {
    const auto anna = searchAs("anna");
    const auto bert = searchAs("bert");
    const auto wait = [&](Duration time) {
        scheduler.advance(time);
        send(*anna, "u2", {"CLIENT_HEARTBEAT", "1", "", "0"});
    };
    wait(59s);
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
    EXPECT_EQ(*idle, std::nullopt);
    scheduler.advance(10s);
    EXPECT_EQ(*idle, "");

    const auto last = post(poll + "2");
    scheduler.advance(10s);
    EXPECT_EQ(*last, "<U><M>u84</M></U>");
    EXPECT_EQ(*post(poll + "3"), "<U><M>u85</M></U>");
}

TEST(Experience, TodaysStartsAfreshAtMidnightAndTheLeaderboardKeepsAPlaceForItsViewer) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database(folder.path() / "test.db", scheduler);
    AccountStore accounts(database);
    const WallTime midnight(20'000 * 24h);
    const auto earn = [&](const std::string& name, int before, int after) {
        Account account{.userID = name, .name = name};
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
    EXPECT_EQ(places(std::nullopt), R"({ "1", "anna", "600", "2", "bert", "320", "1", "anna", "600" })");
    EXPECT_EQ(places(dayOf(midnight)), R"({ "1", "carl", "50", "2", "bert", "20", "3", "anna", "0" })");

    const Attributes attributes = attributesOf(accounts.get(anna), dayOf(midnight));
    EXPECT_EQ(attributes.size(), 26U);
    for (const Attribute& expected :
         Attributes{{"EXPERIENCE_TODAY", "0"}, {"RANKVALUE", "1"}, {"STATS_EXP_UNTIL_NEXT_LEVEL", "900"}}) {
        EXPECT_THAT(attributes, Contains(expected)) << expected.name;
    }
}

TEST(Checkpoints, KeepTheLogShort) {
    const support::TemporaryFolder folder;
    SteppedScheduler scheduler;
    Database database(folder.path() / "test.db", scheduler);
    database.runScript("CREATE TABLE filler (bytes)");
    for (int megabytes = 0; megabytes < 30; ++megabytes) {
        database.run("INSERT INTO filler VALUES (zeroblob(1 << 20))");
        scheduler.advance(0s);
    }
    EXPECT_LT(file_size(folder.path() / "test.db-wal"), 12U << 20);
}

}  // namespace
}  // namespace tessaro::server
