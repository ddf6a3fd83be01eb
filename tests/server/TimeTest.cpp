#include "server/Options.h"
#include "server/Server.h"
#include "server/wire/AccountWire.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/WireClient.h"

#include <gmock/gmock.h>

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
    scheduler.advance(40s);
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
        std::ranges::sort(players, {}, [&day](const Player& player) {
            return std::pair(-(day ? player.experienceToday : player.experience), player.id);
        });
        std::vector<std::string> ranking;
        ranking.reserve(players.size());
        for (const Player& player : players) {
            ranking.push_back(textOf(
                {static_cast<int>(ranking.size()) + 1, player.name, day ? player.experienceToday : player.experience}));
        }
        for (const int length : {5, 100}) {
            const std::vector<std::string> top(ranking.begin(), ranking.begin() + std::min<int>(length, 24));
            for (std::size_t place = 0; place < players.size(); ++place) {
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
        scheduler.advance(0s);
    }
    EXPECT_LT(file_size(folder.path() / "test.db-wal"), 12U << 20);
}

}  // namespace
}  // namespace tessaro::server
