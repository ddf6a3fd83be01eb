/*
 * Holds an exclusive `flock` on the folder's own descriptor from construction to destruction,
 * failing at once if another holder has it.
 */
#include "server/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace tessaro::server {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), folder.string());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw std::runtime_error("another server has locked " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace tessaro::server
