#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3_vfs;

namespace support {

/// While it lives, SQLite reaches its files through it, and it can fail one chosen operation on them as a disk would:
/// a write as a full disk, a read, a sync or a cut with an I/O error. For the server's parts used in the test's own
/// process; one at a time.
class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// Counts the reads, writes, syncs and cuts from now on, and fails the one numbered `operation`, from 1; none for
    /// 0.
    void failAt(std::int64_t operation);

    /// Neither counts nor fails any more.
    void heal();

    /// Those since `failAt`.
    [[nodiscard]] std::int64_t operations() const { return _operations; }

    /// What failed, as "write of tessaro.db-wal"; empty while nothing has.
    [[nodiscard]] const std::string& failure() const { return _failure; }

private:
    struct File;

    /// True for the operation that is to fail.
    bool takeOperation(const char* kind, const File& file);

    std::unique_ptr<sqlite3_vfs> _disk;
    sqlite3_vfs* _default;
    bool _isCounting = false;
    std::int64_t _operations = 0;
    std::int64_t _failing = 0;
    std::string _failure;
};

}  // namespace support
