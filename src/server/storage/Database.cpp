#include "server/storage/Database.h"

#include "server/base/Scheduler.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tessaro::server {

namespace {

// A commit reaches the write-ahead log without waiting for the disk. It outlives the process however that ends; a
// power cut may take the last commits with it, but leaves the file sound.
// The log starts afresh after a checkpoint that no commit has overtaken, and its file may then be cut back.
std::string settings() {
    return R"(
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = NORMAL;
        PRAGMA foreign_keys = ON;
        PRAGMA journal_size_limit = )" +
           std::to_string(Database::LOG_SIZE_KEPT) + ";";
}

/// One that fails is made up for by the next. Returns how far into the log it has copied, or -1.
int checkpoint(sqlite3* connection) {
    int pagesInLog = 0;
    int pagesCopied = -1;
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pagesInLog, &pagesCopied);
    return pagesCopied;
}

/// What the system says against opening `path` to read and write, or making it in its folder, with what it is about.
/// Empty if nothing. It only looks: closing a file that it had opened would let go of the locks that another connection
/// holds on it.
std::string reasonNotWritable(const std::filesystem::path& path) {
    const auto reason = [](const std::filesystem::path& about, int error) {
        return about.string() + ": " + std::generic_category().message(error);
    };
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return reason(path, errno);
        }
        const auto folder = path.parent_path();
        return access(folder.c_str(), W_OK | X_OK) != 0 ? reason(folder, errno) : "";
    }
    if (S_ISDIR(status.st_mode)) {
        return reason(path, EISDIR);
    }
    return access(path.c_str(), R_OK | W_OK) != 0 ? reason(path, errno) : "";
}

/// SQLite says that it could not open or write a file, but not which of the database's files it was, nor why, so an
/// operator could not tell a folder that cannot be written from a damaged file. The system can tell.
std::string failure(const std::filesystem::path& file, std::string_view message, int result) {
    constexpr int FILE_FAILURES[] = {SQLITE_PERM, SQLITE_READONLY, SQLITE_IOERR, SQLITE_CANTOPEN};
    constexpr int PRIMARY_CODE = 0xFF;
    std::string text = file.string() + ": " + std::string(message);
    if (file.empty() || std::ranges::find(FILE_FAILURES, result & PRIMARY_CODE) == std::end(FILE_FAILURES)) {
        return text;
    }
    // Even in write-ahead mode, SQLite looks for a rollback journal that a crash left as it opens the file, and writes
    // one as it makes a new file.
    for (const char* const suffix : {"", "-wal", "-shm", "-journal"}) {
        if (const std::string reason = reasonNotWritable(file.string() + suffix); !reason.empty()) {
            return text.append(" (").append(reason).append(")");
        }
    }
    return text;
}

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(failure(sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection), result));
    }
}

void check(sqlite3_stmt* statement, int result) {
    check(sqlite3_db_handle(statement), result);
}

/// Why a transaction was lost, when the database undid it without saying why.
constexpr std::string_view UNDONE = "the database undid the transaction";

/// What SQLite last reported as failed on the connection. The statement whose failure made the database undo a
/// transaction has most likely said why; if nothing has, `otherwise`.
std::string failureOf(sqlite3* connection, std::string_view otherwise) {
    const int code = sqlite3_errcode(connection);
    const bool hasFailed = code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE;
    return hasFailed ? sqlite3_errmsg(connection) : std::string(otherwise);
}

}  // namespace

void Query::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

Query& Query::bind(std::int64_t value) {
    check(_statement.get(), sqlite3_bind_int64(_statement.get(), ++_parameter, value));
    return *this;
}

Query& Query::bind(std::string_view value) {
    // A null pointer would bind NULL.
    const char* const text = value.empty() ? "" : value.data();
    check(_statement.get(),
          sqlite3_bind_text64(_statement.get(), ++_parameter, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

bool Query::next() {
    _column = 0;
    const int result = sqlite3_step(_statement.get());
    check(_statement.get(), result);
    return result == SQLITE_ROW;
}

void Query::finish() {
    while (next()) {
    }
}

std::int64_t Query::integer() {
    return sqlite3_column_int64(_statement.get(), _column++);
}

std::string Query::text() {
    const auto* const text = sqlite3_column_text(_statement.get(), _column++);
    return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

Database::Database(const std::filesystem::path& file, Scheduler& scheduler)
    : _file(file), _scheduler(scheduler), _connection(connect(file)), _backgroundConnection(connect(file)) {
    watchCommits();
}

void Database::watchCommits() {
    const auto afterCommit = [](void* self, sqlite3*, const char*, int pagesInLog) {
        static_cast<Database*>(self)->checkpointIfDue(pagesInLog);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(_connection.get(), afterCommit, this);
}

void Database::reconnect() {
    Connection fresh(nullptr, sqlite3_close);
    try {
        fresh = connect(_file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("the database can neither roll back nor be opened afresh: ") +
                                 error.what());
    }
    // Closing the old connection undoes its transaction, once no statement of it is left.
    _statements.clear();
    _connection = std::move(fresh);
    watchCommits();
    // Its settings keep the log's file at its usual length.
    _isLogCutAllowed = true;
}

Database::Connection Database::connect(const std::filesystem::path& file) {
    constexpr int FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const auto path = std::filesystem::absolute(file);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, FLAGS, nullptr);
    Connection connection(handle, sqlite3_close);
    if (result != SQLITE_OK) {
        throw std::runtime_error(failure(path, sqlite3_errstr(result), result));
    }
    check(handle, sqlite3_exec(handle, settings().c_str(), nullptr, nullptr, nullptr));
    return connection;
}

// A checkpoint that is slow to end must not let the log grow without end, so at its limit the loop copies it itself.
// Cutting the file back as the log starts afresh holds the loop up too: under load the file keeps its length.
void Database::checkpointIfDue(int pagesInLog) {
    _pagesInLog = pagesInLog;
    if (pagesInLog >= MAXIMUM_PAGES_IN_LOG) {
        allowLogCut(false);
        checkpoint(_connection.get());
        return;
    }
    if (_isCheckpointing || pagesInLog < PAGES_PER_CHECKPOINT) {
        return;
    }
    _isCheckpointing = true;
    auto pagesCopied = std::make_shared<int>(-1);
    _scheduler.inBackground([this, pagesCopied] { *pagesCopied = checkpoint(_backgroundConnection.get()); },
                            [this, pagesCopied] {
                                _isCheckpointing = false;
                                afterCheckpoint(*pagesCopied);
                            });
}

void Database::afterCheckpoint(int pagesCopied) {
    // It had pages to copy, and no commit came while it copied them.
    const bool hasCaughtUp = pagesCopied != _pagesCopied && pagesCopied == _pagesInLog;
    _pagesCopied = pagesCopied;
    const WallTime now = _scheduler.now();
    const bool mayCut = hasCaughtUp && (!_latestLogCut || now - *_latestLogCut >= LOG_CUT_INTERVAL);
    if (mayCut) {
        _latestLogCut = now;
    }
    allowLogCut(mayCut);
}

void Database::allowLogCut(bool isAllowed) {
    if (std::exchange(_isLogCutAllowed, isAllowed) != isAllowed) {
        const std::int64_t bytes = isAllowed ? LOG_SIZE_KEPT : -1;
        sqlite3_exec(_connection.get(), ("PRAGMA journal_size_limit = " + std::to_string(bytes)).c_str(), nullptr,
                     nullptr, nullptr);
    }
}

void Database::runScript(const char* sql) {
    check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::lastRowID() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::gatherCommits() {
    _isGathering = true;
}

bool Database::commitGathered() {
    if (!std::exchange(_hasGathered, false)) {
        return true;
    }
    if (sqlite3_get_autocommit(_connection.get()) != 0) {
        loseGathered(failureOf(_connection.get(), UNDONE));
    }
    if (!_hasLostGathered && sqlite3_exec(_connection.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        loseGathered(failureOf(_connection.get(), "the commit failed"));
    }
    const bool isKept = !std::exchange(_hasLostGathered, false);
    endGathered();
    return isKept;
}

void Database::rollBackGathered() {
    _hasLostGathered = false;
    if (std::exchange(_hasGathered, false)) {
        endGathered();
    }
}

void Database::endGathered() {
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // The next turn would otherwise go on inside this transaction, and no commit of its own would keep it.
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
        reconnect();
    }
}

void Database::joinGathered() {
    if (!_isGathering) {
        return;
    }
    if (sqlite3_get_autocommit(_connection.get()) == 0) {
        // A transaction that this turn has not begun holds what no commit has kept.
        if (!_hasGathered) {
            loseGathered("a transaction that the turn did not begin was left open");
        }
        _hasGathered = true;
        return;
    }
    // A transaction that has gone without a commit was undone by the database.
    if (_hasGathered) {
        loseGathered(failureOf(_connection.get(), UNDONE));
    }
    _hasGathered = true;
    check(_connection.get(), sqlite3_exec(_connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
}

void Database::loseGathered(std::string reason) {
    if (!std::exchange(_hasLostGathered, true)) {
        _lossReason = std::move(reason);
    }
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    joinGathered();
    if (const auto kept = _statements.find(sql); kept != _statements.end()) {
        return kept->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    check(_connection.get(),
          sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statements.try_emplace(std::string(sql), statement, sqlite3_finalize);
    return statement;
}

Transaction::Transaction(Database& database) : _database(database) {
    _database.run(_database._isGathering ? "SAVEPOINT step" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* const connection = _database._connection.get();
    if (_isCommitted || sqlite3_get_autocommit(connection) != 0) {
        return;
    }
    sqlite3_exec(connection, _database._isGathering ? "ROLLBACK TO step; RELEASE step" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
}

void Transaction::commit() {
    _database.run(_database._isGathering ? "RELEASE step" : "COMMIT");
    _isCommitted = true;
}

}  // namespace tessaro::server
