#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::server {

/// A folder that takes files of one kind, under names of its own choosing. Any thread may use it.
class FileDrop {
public:
    static constexpr std::uintmax_t UNBOUNDED = std::numeric_limits<std::uintmax_t>::max();

    /// Once its files would take more than `capacity` bytes, the oldest make room for the new. Takes away the drafts
    /// that a crash has left.
    FileDrop(std::filesystem::path folder, std::string extension, std::uintmax_t capacity = UNBOUNDED);

    [[nodiscard]] std::uintmax_t capacity() const { return _capacity; }

    /// From now on a stored file stays a draft until `releaseHeld`, so that a file about a change waits for the commit
    /// that keeps the change. Only for a folder without a capacity, which never takes drafts away to make room.
    void holdFiles();

    /// Gives the held drafts their names, or takes them away if what they tell of was not kept.
    void releaseHeld(bool isKept);

    /// False if a file that was to be held since the last `releaseHeld` could not be written. What it tells of is then
    /// not to be kept either.
    [[nodiscard]] bool holdsAll() const;

    /// The file appears whole or not at all. A failure is logged, and so is content that could never fit.
    bool store(std::string_view content) const;

private:
    [[nodiscard]] std::filesystem::path draftOf(const std::string& name) const;
    [[nodiscard]] std::filesystem::path fileOf(const std::string& name) const;

    /// Takes away the oldest files until `size` more bytes fit, and any draft that a crash has left.
    void makeRoom(std::uintmax_t size) const;

    std::filesystem::path _folder;
    std::string _extension;
    std::uintmax_t _capacity;
    bool _isHolding = false;
    mutable std::vector<std::string> _held;
    mutable bool _hasLostHeld = false;

    /// Keeps one store from counting the files while another writes, or while the held ones are released.
    mutable std::mutex _storing;
};

}  // namespace tessaro::server
