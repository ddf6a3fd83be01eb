/*
 * Stores each content under a random name by writing a draft and then renaming it, so that the
 * final name never shows half a file. While holding, the rename waits: `store` queues the names in
 * `_held`, and `releaseHeld` renames or removes the queued drafts and starts the next round. One
 * mutex guards the queue, the loss flag and the work on the folder after construction. A folder
 * with a capacity is counted and thinned out before each write.
 */
#include "server/storage/FileDrop.h"

#include "server/base/Log.h"
#include "server/base/Secrets.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <utility>
#include <vector>

namespace tessaro::server {

namespace {

constexpr std::string_view DRAFT_EXTENSION = ".part";

struct StoredFile {
    std::filesystem::path path;
    std::filesystem::file_time_type time;
    std::uintmax_t size;
};

}  // namespace

FileDrop::FileDrop(std::filesystem::path folder, std::string extension, std::uintmax_t capacity)
    : _folder(std::move(folder)), _extension(std::move(extension)), _capacity(capacity) {
    // A folder that does not exist yet sets `error` and the loop never starts; `store` makes the
    // folder later.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == DRAFT_EXTENSION) {
            std::error_code unremovable;
            std::filesystem::remove(entry->path(), unremovable);
        }
    }
}

void FileDrop::holdFiles() {
    assert(_capacity == UNBOUNDED);
    const std::scoped_lock lock(_storing);
    _isHolding = true;
}

void FileDrop::releaseHeld(bool isKept) {
    const std::scoped_lock lock(_storing);
    _hasLostHeld = false;
    for (const std::string& name : std::exchange(_held, {})) {
        std::error_code error;
        if (isKept) {
            std::filesystem::rename(draftOf(name), fileOf(name), error);
        }
        // A draft that could not be renamed is removed too, since its name has left the list and
        // nothing would release it again.
        if (!isKept || error) {
            std::error_code unremovable;
            std::filesystem::remove(draftOf(name), unremovable);
        }
        if (error) {
            logLine("cannot write a file into " + _folder.string());
        }
    }
}

bool FileDrop::holdsAll() const {
    const std::scoped_lock lock(_storing);
    return !_hasLostHeld;
}

std::filesystem::path FileDrop::draftOf(const std::string& name) const {
    return _folder / (name + std::string(DRAFT_EXTENSION));
}

std::filesystem::path FileDrop::fileOf(const std::string& name) const {
    return _folder / (name + _extension);
}

bool FileDrop::store(std::string_view content) const {
    const std::scoped_lock lock(_storing);
    if (content.size() > _capacity) {
        logLine("refused a file larger than all of " + _folder.string() + " may hold");
        return false;
    }
    const std::string name = randomToken();
    const auto draft = draftOf(name);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (_capacity != UNBOUNDED) {
        makeRoom(content.size());
    }

    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes what is buffered, so the tests of `file` below also see a write that fails
    // only now, as on a full disk.
    file.close();
    if (file && _isHolding) {
        _held.push_back(name);
        return true;
    }
    if (file) {
        std::filesystem::rename(draft, fileOf(name), error);
    }
    if (!file || error) {
        std::filesystem::remove(draft, error);
        logLine("cannot write a file into " + _folder.string());
        // Only a loss while holding is remembered, for `holdsAll` to report until the next
        // release.
        _hasLostHeld = _hasLostHeld || _isHolding;
        return false;
    }
    return true;
}

void FileDrop::makeRoom(std::uintmax_t size) const {
    std::error_code error;
    std::vector<StoredFile> files;
    std::uintmax_t total = 0;
    for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto& path = entry->path();
        std::error_code unreadable;
        if (path.extension() == DRAFT_EXTENSION) {
            std::filesystem::remove(path, unreadable);
        } else if (path.extension() == _extension) {
            const auto time = entry->last_write_time(unreadable);
            const auto bytes = unreadable ? 0 : entry->file_size(unreadable);
            if (!unreadable) {
                files.push_back({path, time, bytes});
                total += bytes;
            }
        }
    }
    std::ranges::sort(files, {}, &StoredFile::time);
    for (const StoredFile& oldest : files) {
        // `store` has refused any `size` above the capacity, so the difference cannot wrap round.
        // With a capacity of 100, 30 to come and files of 40 and 50, oldest first, 90 exceeds 70,
        // the 40 goes, and 50 fits.
        if (total <= _capacity - size) {
            break;
        }
        if (std::filesystem::remove(oldest.path, error)) {
            total -= oldest.size;
        }
    }
}

}  // namespace tessaro::server
