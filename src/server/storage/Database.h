#pragma once

#include "server/base/Scheduler.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tessaro::server {

/// One run of a statement. Its parameters are bound, and its columns read, from left to right.
class Query {
public:
    explicit Query(sqlite3_stmt* statement) : _statement(statement) {}

    Query& bind(std::int64_t value);
    Query& bind(std::string_view value);

    /// Moves on to the next row. False when there is none.
    bool next();

    /// Runs the statement to its end.
    void finish();

    [[nodiscard]] std::int64_t integer();
    [[nodiscard]] std::string text();

    /// Reads the next columns into texts, numbers, flags and enumerations.
    template <class... Fields>
    void read(Fields&... fields) {
        (readField(fields), ...);
    }

    template <class... Values>
    Query& bindAll(const Values&... values) {
        (bindValue(values), ...);
        return *this;
    }

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void readField(std::string& field) { field = text(); }

    template <class Field>
    void readField(Field& field) {
        field = static_cast<Field>(integer());
    }

    template <class Value>
    void bindValue(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            bind(static_cast<std::int64_t>(value));
        } else {
            bind(value);
        }
    }

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
    int _parameter = 0;
    int _column = 0;
};

/// The server's SQLite file, to be used from the event loop. Every failure is a `std::runtime_error`.
class Database {
public:
    /// The write-ahead log is copied into the file in the background once it is this long.
    static constexpr int PAGES_PER_CHECKPOINT = 2'000;

    /// At this length the commits wait for the copy.
    static constexpr int MAXIMUM_PAGES_IN_LOG = 10'000;

    /// In bytes: what the log's file keeps of its length once it has been copied in full while commits let up.
    static constexpr std::int64_t LOG_SIZE_KEPT = std::int64_t{8} << 20;

    /// Cutting the file back holds up the commits for a moment, so it is done at most this often.
    static constexpr Duration LOG_CUT_INTERVAL = std::chrono::minutes(1);

    /// Makes the file if it is missing.
    Database(const std::filesystem::path& file, Scheduler& scheduler);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Statements are prepared once and kept, so two queries with the same `sql` must not be alive together.
    template <class... Values>
    [[nodiscard]] Query query(std::string_view sql, const Values&... values) {
        Query query(prepare(sql));
        query.bindAll(values...);
        return query;
    }

    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).finish();
    }

    /// Runs statements that take no parameters.
    void runScript(const char* sql);

    [[nodiscard]] std::int64_t lastRowID() const;

    /// From now on every statement joins one transaction that `commitGathered` commits, as the event loop does at the
    /// end of each of its turns, and each `Transaction` is a savepoint within it. Many commits then cost as one.
    void gatherCommits();

    /// Commits what was gathered. False if any of it was lost, as when the disk fails: the database may have undone
    /// the whole transaction on its own, so nobody may be told of what was gathered.
    [[nodiscard]] bool commitGathered();

    /// Undoes what was gathered, as when something that was to be kept with it could not be written.
    void rollBackGathered();

    /// Why the last gathered transaction that was lost was lost, in SQLite's words where it gave any.
    [[nodiscard]] const std::string& lossReason() const { return _lossReason; }

private:
    friend class Transaction;

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    [[nodiscard]] static Connection connect(const std::filesystem::path& file);
    [[nodiscard]] sqlite3_stmt* prepare(std::string_view sql);
    void watchCommits();

    /// Gives up a connection that cannot even roll back, and with it its transaction and its statements.
    void reconnect();

    /// Begins the gathered transaction once per turn, and notices one that the database has undone.
    void joinGathered();

    /// The first reason that a turn gives for its loss is the one kept.
    void loseGathered(std::string reason);

    /// Ends the gathered transaction, which must not carry over into the next turn.
    void endGathered();

    /// Copies the write-ahead log into the file once it is long. That waits for the disk, which players must not.
    void checkpointIfDue(int pagesInLog);
    void afterCheckpoint(int pagesCopied);
    void allowLogCut(bool isAllowed);

    std::filesystem::path _file;
    Scheduler& _scheduler;
    Connection _connection;
    Connection _backgroundConnection;
    bool _isCheckpointing = false;
    int _pagesInLog = 0;
    int _pagesCopied = 0;
    bool _isLogCutAllowed = true;
    std::optional<WallTime> _latestLogCut;
    bool _isGathering = false;
    bool _hasGathered = false;
    bool _hasLostGathered = false;
    std::string _lossReason;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>, std::less<>> _statements;
};

/// What is written during its life is undone unless it is committed. While the database gathers commits, a committed
/// transaction is kept only once the gathered one is.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& _database;
    bool _isCommitted = false;
};

}  // namespace tessaro::server
