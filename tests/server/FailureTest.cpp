#include "server/Options.h"
#include "server/Server.h"
#include "server/base/Log.h"
#include "server/base/Secrets.h"
#include "server/storage/AccountStore.h"
#include "server/wire/Names.h"
#include "support/common/TemporaryFolder.h"
#include "support/server/FailingDisk.h"
#include "support/server/RecordingLink.h"
#include "support/server/Reply.h"
#include "support/server/SteppedScheduler.h"
#include "support/server/WireClient.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::server {
namespace {

using namespace std::chrono_literals;
using support::frameText;
using support::RecordingLink;
using support::Reply;
using support::SteppedScheduler;
using testing::IsEmpty;

constexpr std::string_view PICTURE = "\x89PNG\r\n\x1A\n"
                                     "IEND\xAE\x42\x60\x82";

/// Counts the rows, or whatever else the query's first column gives.
template <class... Values>
std::int64_t numberIn(Database& store, std::string_view sql, const Values&... values) {
    Query query = store.query(sql, values...);
    return query.next() ? query.integer() : -1;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::string> contents;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == extension) {
            contents.push_back(support::readFile(entry->path()));
        }
    }
    return contents;
}

std::size_t countFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    return count;
}

bool hasMail(const std::filesystem::path& folder, const std::string& to, const std::string& subject) {
    return std::ranges::any_of(filesIn(folder, ".eml"), [&](const std::string& mail) {
        return mail.find("\r\nTo: " + to + "\r\n") != std::string::npos &&
               mail.find("\r\nSubject: " + subject + "\r\n") != std::string::npos;
    });
}

/// The documents of the module messages of that name, in the frames.
std::vector<std::string> messagesIn(const std::string& frames, std::string_view name) {
    return Reply("<f>" + frames + "</f>").all("//U[M='u7'][L/A[1]='" + std::string(name) + "']/L/A[5]");
}

/// The arguments of the frames with that id, the first of each.
std::vector<std::string> framesIn(const std::string& frames, std::string_view id) {
    return Reply("<f>" + frames + "</f>").all("//U[M='" + std::string(id) + "']/L/A[1]");
}

GameID gameOf(const std::string& room) {
    return std::stoll(room.substr(room.find('_') + 1));
}

int stateNamed(const std::string& name) {
    return name == "GameOVER" ? 2 : name == "GamePLAY" ? 1 : 0;
}

/// While it lives, a plain file stands where the folder was, so that nothing can be written into it.
class BlockedFolder {
public:
    explicit BlockedFolder(std::filesystem::path folder)
        : _folder(std::move(folder)), _aside(_folder.string() + ".aside") {
        std::filesystem::create_directories(_folder);
        std::filesystem::rename(_folder, _aside);
        support::writeFile(_folder, "");
    }
    BlockedFolder(const BlockedFolder&) = delete;
    BlockedFolder& operator=(const BlockedFolder&) = delete;
    ~BlockedFolder() {
        std::error_code error;
        std::filesystem::remove(_folder, error);
        std::filesystem::rename(_aside, _folder, error);
    }

private:
    std::filesystem::path _folder;
    std::filesystem::path _aside;
};

/// The turns of the event loop around a server, as the real loop takes them: a handler that throws is logged and the
/// loop goes on, and at the end of each turn the server commits what the turn wrote before anything of it is let out.
/// The answers of a turn whose commit is lost are dropped, and with them the sockets and the HTTP connections that
/// they were for. A throw from the commit ends the server.
class Loop {
public:
    /// Told nothing if the connection closes without an answer.
    using Answer = std::function<void(const std::optional<HttpResponse>& response)>;

    explicit Loop(const std::filesystem::path& folder)
        : _server(Options{.dataFolder = folder}, _scheduler, [] { return 0.25; }) {
        _server.gatherCommits();
    }

    template <class Work>
    void turn(const Work& work) {
        if (_end) {
            return;
        }
        struct Before {
            std::size_t length;
            bool isOpen;
        };
        std::vector<Before> before;
        before.reserve(_links.size());
        for (const auto& link : _links) {
            before.push_back({link->received.size(), !link->isClosed});
        }
        try {
            work();
        } catch (const std::exception& error) {
            logLine(error.what());
        }
        bool isKept = false;
        try {
            isKept = _server.commitGathered();
        } catch (const std::exception& error) {
            _end = error.what();
            return;
        }
        for (std::size_t index = 0; index < before.size(); ++index) {
            RecordingLink& link = *_links[index];
            if (!isKept && link.received.size() > before[index].length) {
                link.close();
            }
            // A socket that closes drops what its turn wrote to it, and then tells the server that it has closed.
            if (link.isClosed) {
                link.received.resize(before[index].length);
            }
            if (link.isClosed && before[index].isOpen) {
                _server.links().linkClosed(link);
            }
        }
        for (const auto& [answer, response] : std::exchange(_answered, {})) {
            answer(isKept ? std::optional(response) : std::nullopt);
        }
    }

    /// Within a turn: lets the time pass, and the tasks that fall due run.
    void wait(Duration time) {
        const WallTime end = _scheduler.now() + time;
        for (;;) {
            try {
                _scheduler.advance(end - _scheduler.now());
                return;
            } catch (const std::exception& error) {
                logLine(error.what());
            }
        }
    }

    /// Within a turn.
    void post(HttpRequest request, Answer answer) {
        _server.web().handle(std::move(request), [this, answer = std::move(answer)](HttpResponse response) {
            _answered.emplace_back(answer, std::move(response));
        });
    }

    std::shared_ptr<RecordingLink> connect() {
        auto link = std::make_shared<RecordingLink>();
        _links.push_back(link);
        _server.links().linkOpened(link);
        return link;
    }

    [[nodiscard]] Server& server() { return _server; }
    [[nodiscard]] const std::optional<std::string>& end() const { return _end; }

private:
    SteppedScheduler _scheduler;
    Server _server;
    std::vector<std::shared_ptr<RecordingLink>> _links;
    std::vector<std::pair<Answer, HttpResponse>> _answered;
    std::optional<std::string> _end;
};

/// An app as the session drives it, over a socket or over HTTP. Once it has seen its link close it sends nothing more,
/// as it would then wait to reconnect.
struct Player {
    [[nodiscard]] const std::string& told() const { return link ? link->received : polled; }
    [[nodiscard]] bool isOpen() const { return link ? !link->isClosed : !session.empty() && !hasSeenClose; }
    [[nodiscard]] bool isReady() const { return isOpen() && isLoggedIn; }

    std::shared_ptr<RecordingLink> link;

    /// Over HTTP: the form field that names the session, what the polls have brought, and the numbers of the requests.
    std::string session;
    std::string polled;
    std::int64_t batches = 0;
    std::int64_t polls = 0;
    bool isPolling = false;
    bool hasSeenClose = false;

    bool isLoggedIn = false;
};

/// The database that every run starts from, with the accounts of two players. It is made once, since each account
/// takes a password hash.
struct Accounts {
    static constexpr const char* ANNA = "anna-user";
    static constexpr const char* BERT = "bert-user";

    Accounts() {
        SteppedScheduler scheduler;
        {
            const Server server(Options{.dataFolder = folder.path()}, scheduler, [] { return 0.25; });
        }
        Database database(folder.path() / "tessaro.db", scheduler);
        AccountStore store(database);
        for (const std::string name : {"anna", "bert"}) {
            Account account{.kind = Account::Kind::Email,
                            .userID = name + "-user",
                            .name = name,
                            .address = name + "@example.com",
                            .passwordHash = passwordHash,
                            .coins = 100};
            store.add(account);
        }
    }

    support::TemporaryFolder folder;
    std::string passwordHash = hashPassword("secret");
};

/// The folder of the data folder into which each step writes a file, on a run that nothing fails.
using FileWrites = std::vector<std::optional<std::string>>;

/// One short session with every kind of request that writes, over both transports, and the checks that what was
/// answered was kept. A step that fails may close links: their players then send nothing more.
class Session {
public:
    /// The step numbered `blockedStep`, from 0, finds its folder for files blocked, which it is told by `writes`.
    Session(const Accounts& accounts, std::optional<std::size_t> blockedStep = std::nullopt, FileWrites writes = {})
        : _accounts(accounts), _blockedStep(blockedStep), _blockedFolders(std::move(writes)) {
        std::filesystem::copy_file(accounts.folder.path() / "tessaro.db", _folder.path() / "tessaro.db");
        _loop = std::make_unique<Loop>(_folder.path());
    }

    void play();

    /// What went wrong, once the disk works again; empty if nothing did.
    [[nodiscard]] std::vector<std::string> check();

    [[nodiscard]] const FileWrites& fileWrites() const { return _fileWrites; }

    /// How many changes were answered, and so are to be found kept.
    [[nodiscard]] std::size_t claims() const { return _claims.size(); }

private:
    struct Claim {
        std::string what;
        std::function<bool(Database& store)> isKept;
    };

    void playAccounts();
    void playFriendlyGame();
    void upload();
    void playTimedGame();

    void step(const std::function<void()>& body);
    void openSocket(Player& player);
    void openHttp(Player& player);
    void logIn(Player& player, const std::string& userID);

    /// Searches for a timed game, and returns the game that the player was told of, if any.
    std::optional<std::string> searchTimedGame(Player& player, const std::string& what, const std::string& userID);

    /// Returns what the player was told in the turns that it took.
    std::string request(Player& player, const std::string& frame);
    void send(Player& player, const std::string& frame);

    /// Runs the turns that a request's slow jobs and answers take.
    void settle();
    void keepPolling();
    void letTimePass(Duration time);

    void checkAnswered(const Player& player, bool isAnswered, const std::string& what);
    void claim(std::string what, std::function<bool(Database& store)> isKept);
    void claimSeat(const std::string& what, const std::string& joined, const std::string& userID);
    void checkLogins();

    [[nodiscard]] std::filesystem::path mail() const { return _folder.path() / "mail"; }
    [[nodiscard]] std::filesystem::path uploads() const { return _folder.path() / "uploads"; }

    const Accounts& _accounts;
    support::TemporaryFolder _folder;
    std::unique_ptr<Loop> _loop;
    Player _anna;
    Player _bert;
    Player _carl;
    std::optional<std::size_t> _blockedStep;
    FileWrites _blockedFolders;
    FileWrites _fileWrites;
    std::vector<Claim> _claims;
    std::vector<std::string> _findings;
};

void Session::play() {
    playAccounts();
    playFriendlyGame();
    upload();
    playTimedGame();
}

void Session::playAccounts() {
    openSocket(_carl);
    step([&] {
        const auto created = messagesIn(
            request(_carl, frameText("u71", {"userModule", "createAccountFromEmailAddress",
                                             "emailAddress|carl@example.com", "userName|carl", "password|secret"})),
            Replies::ACCOUNT_CREATION);
        checkAnswered(_carl, !created.empty(), "the new account");
        if (!created.empty() && !Reply(created.back())["//userID"].empty()) {
            claim("the new account", [](Database& store) {
                return numberIn(store, "SELECT count(*) FROM accounts WHERE name = 'carl'") == 1;
            });
        }
    });
    openSocket(_anna);
    step([&] { logIn(_anna, Accounts::ANNA); });
    openHttp(_bert);
    step([&] { logIn(_bert, Accounts::BERT); });

    step([&] {
        if (!_anna.isReady()) {
            return;
        }
        request(_anna, frameText("u71", {"UserManager-Static", "changePassword", "changeTo|forgotten"}));
        if (_anna.isOpen()) {
            claim("the new password and its notice", [this](Database& store) {
                Query query = store.query("SELECT password_hash FROM accounts WHERE user_id = ?", Accounts::ANNA);
                return query.next() && query.text() != _accounts.passwordHash &&
                       hasMail(mail(), "anna@example.com", "Your Tessaro password has been changed");
            });
        }
    });
    step([&] {
        if (!_anna.isReady()) {
            return;
        }
        request(_anna, frameText("u71", {"userModule", "assignPushDeviceTokenToUser", "devicePushToken|token",
                                         "isHDVersion|false", "platform|ios"}));
        if (_anna.isOpen()) {
            claim("the push token", [](Database& store) {
                return numberIn(store, "SELECT count(*) FROM push_tokens WHERE token = 'token'") == 1;
            });
        }
    });
    step([&] {
        if (!_anna.isReady()) {
            return;
        }
        request(_anna, frameText("u71", {"UserManager-Static", "sendEmail", "to|carl@example.com", "from|anna",
                                         "subject|Play!", "message|Join me"}));
        if (_anna.isOpen()) {
            claim("the invitation by mail", [this](Database&) { return hasMail(mail(), "carl@example.com", "Play!"); });
        }
    });
}

// By an invitation, which allows chat.
void Session::playFriendlyGame() {
    std::string friendly;
    step([&] {
        if (!_anna.isReady()) {
            return;
        }
        const auto joined = messagesIn(
            request(_anna, frameText("u71", {"createRoomModule", "searchForGameWithEmailAddress",
                                             "gameMode|friendlyGame", "friendID|bert@example.com", "stake|0"})),
            Replies::JOIN_RESULT);
        checkAnswered(_anna, !joined.empty(), "the new game");
        if (!joined.empty()) {
            friendly = Reply(joined.back())["//id"];
            claimSeat("the new game", joined.back(), Accounts::ANNA);
        }
    });
    std::string bertsTurn;
    step([&] {
        if (friendly.empty() || !_bert.isReady()) {
            return;
        }
        const std::string told = request(_bert, frameText("u4", {friendly, ""}));
        const auto joined = messagesIn(told, Replies::JOIN_RESULT);
        checkAnswered(_bert, !joined.empty() || !framesIn(told, "u72").empty(), "the join");
        if (!joined.empty()) {
            claimSeat("the join", joined.back(), Accounts::BERT);
            bertsTurn = Reply(joined.back())["//isMyTurn"];
        }
    });
    step([&] {
        if (bertsTurn.empty() || !_anna.isReady()) {
            return;
        }
        const auto lines = messagesIn(
            request(_anna, frameText("u70", {friendly, "MSG_CHAT", "type|MSG_CHAT", "text|hello"})), Replies::CHAT);
        checkAnswered(_anna, !lines.empty(), "the chat line");
        if (!lines.empty()) {
            claim("the chat line", [game = gameOf(friendly)](Database& store) {
                return numberIn(store, "SELECT count(*) FROM chat WHERE game = ? AND line = 'hello'", game) == 1;
            });
        }
    });
    Player& mover = bertsTurn == "true" ? _bert : _anna;
    Player& other = &mover == &_bert ? _anna : _bert;
    const std::string moverID = &mover == &_bert ? Accounts::BERT : Accounts::ANNA;
    const std::string otherID = &mover == &_bert ? Accounts::ANNA : Accounts::BERT;
    bool hasPassed = false;
    step([&] {
        if (bertsTurn.empty() || !mover.isReady() || !other.isReady()) {
            return;
        }
        const auto updates = messagesIn(
            request(mover, frameText("u70", {friendly, "MSG_TURN", "type|pass", "data|<move type='pass'/>"})),
            Replies::GAME_UPDATE);
        checkAnswered(mover, !updates.empty(), "the move");
        hasPassed = !updates.empty();
        if (!updates.empty() && Reply(updates.back())["//move/@type"] == "pass") {
            claim("the move", [game = gameOf(friendly), moverID](Database& store) {
                return numberIn(store,
                                "SELECT passes FROM seats JOIN accounts ON accounts.id = seats.account "
                                "WHERE game = ? AND user_id = ?",
                                game, moverID) == 1;
            });
        }
    });
    step([&] {
        if (!hasPassed || !other.isReady()) {
            return;
        }
        const auto left = framesIn(
            request(other, frameText("u71", {"UserManager-Static", "unRegisterGameToUser", "gameID|" + friendly})),
            "u44");
        checkAnswered(other, !left.empty(), "the resignation");
        if (!left.empty()) {
            claim("the resignation", [game = gameOf(friendly), otherID](Database& store) {
                return numberIn(store,
                                "SELECT count(*) FROM games JOIN seats ON seats.game = games.id "
                                "JOIN accounts ON accounts.id = seats.account "
                                "WHERE games.id = ? AND user_id = ? AND state = 2 AND NOT is_listed",
                                game, otherID) == 1;
            });
        }
    });
}

void Session::upload() {
    step([&] {
        struct Upload {
            bool isDone = false;
            std::optional<HttpResponse> answer;
        };
        const auto upload = std::make_shared<Upload>();
        _loop->turn([&] {
            const std::string form = "--edge\r\nContent-Disposition: form-data; name=\"filedata\"\r\n\r\n" +
                                     std::string(PICTURE) + "\r\n--edge--";
            _loop->post({"POST", "/facebookImage/uploadImage.php", "multipart/form-data; boundary=edge", form},
                        [upload](const std::optional<HttpResponse>& answer) { *upload = {true, answer}; });
        });
        settle();
        if (!upload->isDone) {
            _findings.emplace_back("the upload was not answered, and its connection is open");
        }
        if (upload->answer && upload->answer->status == HttpResponse::Status::Ok) {
            claim("the upload", [this](Database&) {
                return std::ranges::count(filesIn(uploads(), ".png"), std::string(PICTURE)) == 1;
            });
        }
    });
}

// Against the clock, until the first turn runs out.
void Session::playTimedGame() {
    step([&] { searchTimedGame(_anna, "the search", Accounts::ANNA); });
    std::string timed;
    step([&] {
        if (const auto joined = searchTimedGame(_bert, "the match", Accounts::BERT);
            joined && Reply(*joined)["//state"] == "GamePLAY") {
            timed = Reply(*joined)["//id"];
        }
    });
    step([&] {
        if (timed.empty()) {
            return;
        }
        // Well before the next turn runs out too.
        letTimePass(TurnLengths().adrenaline + 30s);
        claim("the skip of the turn that ran out", [game = gameOf(timed)](Database& store) {
            return numberIn(store, "SELECT count(*) FROM games WHERE id = ? AND move_type = 'skip'", game) == 1;
        });
    });
}

std::optional<std::string> Session::searchTimedGame(Player& player, const std::string& what,
                                                    const std::string& userID) {
    if (!player.isReady()) {
        return std::nullopt;
    }
    const auto joined =
        messagesIn(request(player, frameText("u71", {"createRoomModule", "searchForGame", "gameMode|adrenalineMode",
                                                     "friendID|", "stake|10"})),
                   Replies::JOIN_RESULT);
    checkAnswered(player, !joined.empty(), what);
    if (joined.empty()) {
        return std::nullopt;
    }
    claimSeat(what, joined.back(), userID);
    return joined.back();
}

void Session::step(const std::function<void()>& body) {
    const std::size_t index = _fileWrites.size();
    const std::size_t mails = countFiles(mail());
    const std::size_t pictures = countFiles(uploads());
    {
        std::optional<BlockedFolder> blocked;
        if (const auto& folder = index == _blockedStep ? _blockedFolders.at(index) : std::nullopt) {
            blocked.emplace(_folder.path() / *folder);
        }
        body();
    }
    // A blocked folder fails every file that its step writes, and so it stands for the failure of one write only where
    // the step writes one file at the most.
    if (countFiles(mail()) + countFiles(uploads()) > mails + pictures + 1) {
        _findings.push_back("step " + std::to_string(index) + " wrote more than one file");
    }
    if (countFiles(mail()) > mails) {
        _fileWrites.emplace_back(mail().filename());
    } else if (countFiles(uploads()) > pictures) {
        _fileWrites.emplace_back(uploads().filename());
    } else {
        _fileWrites.emplace_back();
    }
}

void Session::openSocket(Player& player) {
    player.link = _loop->connect();
    _loop->turn([&] { _loop->server().links().linkReceived(*player.link, support::HELLO_FRAME); });
}

void Session::openHttp(Player& player) {
    _loop->turn([&] {
        _loop->post({"POST", "/", "", "mode=d&data=" + std::string(support::HELLO_FRAME)},
                    [&player](const std::optional<HttpResponse>& response) {
                        if (response) {
                            player.session = "&sid=" + Reply("<f>" + response->body + "</f>")["//U[1]//A[2]"];
                        }
                    });
    });
    keepPolling();
}

void Session::logIn(Player& player, const std::string& userID) {
    const auto statuses = Reply("<f>" + request(player, frameText("u14", {userID, "secret"})) + "</f>")
                              .all("//U[M='u49']/L[A[1]='" + userID + "']/A[2]");
    checkAnswered(player, !statuses.empty(), "the login");
    player.isLoggedIn = std::ranges::count(statuses, "SUCCESS") > 0;
}

std::string Session::request(Player& player, const std::string& frame) {
    const std::size_t start = player.told().size();
    send(player, frame);
    settle();
    return player.told().substr(std::min(start, player.told().size()));
}

void Session::send(Player& player, const std::string& frame) {
    _loop->turn([&] {
        if (player.link) {
            _loop->server().links().linkReceived(*player.link, frame);
            return;
        }
        _loop->post(
            {"POST", "/", "", "mode=s&rid=" + std::to_string(++player.batches) + player.session + "&data=" + frame},
            [&player](const std::optional<HttpResponse>& response) {
                player.hasSeenClose =
                    player.hasSeenClose || (response && response->body.find("<M>u85</M>") != std::string::npos);
            });
    });
}

// A slow job ends in a later turn than its request, and what it tells an HTTP session in a later one still.
void Session::settle() {
    constexpr int TURNS = 3;
    for (int turn = 0; turn < TURNS; ++turn) {
        _loop->turn([this] { _loop->wait(0s); });
        keepPolling();
    }
}

// As the app does, each HTTP session has a poll waiting, and one whose connection closed is asked again.
void Session::keepPolling() {
    for (Player* const player : {&_anna, &_bert, &_carl}) {
        if (player->link || !player->isOpen() || player->isPolling) {
            continue;
        }
        player->isPolling = true;
        const std::string form = "mode=c&rid=" + std::to_string(++player->polls) + player->session;
        _loop->turn([&] {
            _loop->post({"POST", "/", "", form}, [player](const std::optional<HttpResponse>& response) {
                player->isPolling = false;
                if (!response) {
                    --player->polls;
                    return;
                }
                player->polled += response->body;
                player->hasSeenClose = player->hasSeenClose || response->body.find("<M>u84</M>") != std::string::npos ||
                                       response->body.find("<M>u85</M>") != std::string::npos;
            });
        });
    }
}

// A second at a time, so that what falls due at different times runs in different turns. The players keep their
// links alive.
void Session::letTimePass(Duration time) {
    constexpr Duration PING_INTERVAL = 20s;
    for (Duration passed = 0s; passed < time; passed += 1s) {
        if (passed % PING_INTERVAL == 0s) {
            for (Player* const player : {&_anna, &_bert}) {
                if (player->isReady()) {
                    send(*player, frameText("u3", {"", "", "_PING", "1", "", "0"}));
                }
            }
        }
        _loop->turn([this] { _loop->wait(1s); });
        keepPolling();
    }
}

void Session::checkAnswered(const Player& player, bool isAnswered, const std::string& what) {
    if (!isAnswered && player.isOpen()) {
        _findings.push_back(what + " was not answered, and its link is open");
    }
}

void Session::claim(std::string what, std::function<bool(Database& store)> isKept) {
    _claims.push_back({std::move(what), std::move(isKept)});
}

/// The game that the player was told of joining has them at the table, and has got at least as far.
void Session::claimSeat(const std::string& what, const std::string& joined, const std::string& userID) {
    const Reply reply(joined);
    claim(what, [game = gameOf(reply["//id"]), state = stateNamed(reply["//state"]), userID](Database& store) {
        return numberIn(store,
                        "SELECT count(*) FROM games JOIN seats ON seats.game = games.id "
                        "JOIN accounts ON accounts.id = seats.account "
                        "WHERE games.id = ? AND user_id = ? AND state >= ?",
                        game, userID, state) == 1;
    });
}

std::vector<std::string> Session::check() {
    if (const auto& end = _loop->end()) {
        return {"the server ended: " + *end};
    }
    checkLogins();
    // As the process ends.
    _loop.reset();
    for (const auto& folder : {mail(), uploads()}) {
        if (!filesIn(folder, ".part").empty()) {
            _findings.push_back("a draft is left in " + folder.filename().string());
        }
    }
    SteppedScheduler scheduler;
    Database store(_folder.path() / "tessaro.db", scheduler);
    Query integrity = store.query("PRAGMA integrity_check");
    if (!integrity.next() || integrity.text() != "ok") {
        _findings.push_back("the database is not sound");
    }
    for (const Claim& claim : _claims) {
        if (!claim.isKept(store)) {
            _findings.push_back(claim.what + " is missing after a reopen");
        }
    }
    return _findings;
}

// Every account logs in from a new link at once, whatever the session left waiting, with the password in force.
void Session::checkLogins() {
    SteppedScheduler scheduler;
    std::vector<std::pair<std::string, std::string>> accounts;
    {
        Database store(_folder.path() / "tessaro.db", scheduler);
        Query query = store.query("SELECT user_id, password_hash FROM accounts ORDER BY id");
        while (query.next()) {
            std::string userID = query.text();
            const bool isChanged = query.text() != _accounts.passwordHash && userID == Accounts::ANNA;
            accounts.emplace_back(std::move(userID), isChanged ? "forgotten" : "secret");
        }
    }
    for (const auto& [userID, password] : accounts) {
        const auto link = _loop->connect();
        _loop->turn([&] {
            _loop->server().links().linkReceived(*link, support::HELLO_FRAME);
            _loop->server().links().linkReceived(*link, frameText("u14", {userID, password}));
        });
        _loop->turn([this] { _loop->wait(1s); });
        const auto statuses = Reply("<f>" + link->received + "</f>").all("//U[M='u49']/L[A[1]='" + userID + "']/A[2]");
        if (statuses.empty()) {
            _findings.push_back("a login of " + userID + " waits for more than a second");
        } else if (statuses.front() != "SUCCESS") {
            _findings.push_back("a login of " + userID + " is answered " + statuses.front());
        }
    }
}

// The same session again and again, with the Nth operation on the database's files failing, for each N until one is
// left over, and then with each file failing that is written for mail and uploads. So a failure is tried at every
// step, and not only where someone has thought of it.
TEST(Failure, EveryStepOfTheStoresWorkMayFail) {
    const Accounts accounts;
    support::FailingDisk disk;

    Session clean(accounts);
    disk.failAt(0);
    clean.play();
    disk.heal();
    const std::int64_t operations = disk.operations();
    ASSERT_THAT(clean.check(), IsEmpty());
    ASSERT_EQ(clean.claims(), 13U) << "with nothing failing, every request is answered";

    for (std::int64_t operation = 1;; ++operation) {
        // A failure may well take further work, but never without end.
        ASSERT_LE(operation, 4 * operations);
        Session session(accounts);
        disk.failAt(operation);
        session.play();
        disk.heal();
        EXPECT_THAT(session.check(), IsEmpty())
            << "with operation " << operation << ", the " << disk.failure() << ", failing";
        if (disk.failure().empty()) {
            break;
        }
    }

    const FileWrites& fileWrites = clean.fileWrites();
    EXPECT_EQ(std::ranges::count_if(fileWrites, [](const auto& folder) { return folder.has_value(); }), 3)
        << "a mail for the new password, another for the invitation, and the picture";
    for (std::size_t step = 0; step < fileWrites.size(); ++step) {
        if (const auto& folder = fileWrites[step]) {
            Session session(accounts, step, fileWrites);
            session.play();
            EXPECT_THAT(session.check(), IsEmpty())
                << "with the file of step " << step << " in " << *folder << " failing";
        }
    }
}

}  // namespace
}  // namespace tessaro::server
