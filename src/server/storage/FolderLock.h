#pragma once

#include <filesystem>

namespace tessaro::server {

/// Keeps other servers out of a data folder, for as long as it and its process live.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws if it cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace tessaro::server
