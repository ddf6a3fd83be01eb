#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

namespace tessaro::server {

/// A folder that takes files of one kind, under names of its own choosing. Any thread may use it.
class FileDrop {
public:
    static constexpr std::uintmax_t UNBOUNDED = std::numeric_limits<std::uintmax_t>::max();

    /// Once its files would take more than `capacity` bytes, the oldest make room for the new.
    FileDrop(std::filesystem::path folder, std::string extension, std::uintmax_t capacity = UNBOUNDED);

    [[nodiscard]] std::uintmax_t capacity() const { return _capacity; }

    /// The file appears whole or not at all. A failure is logged, and so is content that could never fit.
    bool store(std::string_view content) const;

private:
    /// Takes away the oldest files until `size` more bytes fit, and any draft that a crash has left.
    void makeRoom(std::uintmax_t size) const;

    std::filesystem::path _folder;
    std::string _extension;
    std::uintmax_t _capacity;

    /// Keeps one store from counting the files while another writes.
    mutable std::mutex _storing;
};

}  // namespace tessaro::server
