#include "support/server/FailingDisk.h"

#include <sqlite3.h>

#include <filesystem>

namespace support {

/// A file of the default way to the disk, whose reads and writes pass through the failing disk. SQLite gives it
/// the room that the disk asks for, and the default's own file lies behind it.
struct FailingDisk::File {
    static int open(sqlite3_vfs* disk, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
        auto& self = *reinterpret_cast<File*>(file);
        self.disk = static_cast<FailingDisk*>(disk->pAppData);
        // SQLite keeps the name unchanged until the file is closed.
        self.name = name;
        sqlite3_vfs* const under = self.disk->_default;
        const int result = under->xOpen(under, name, self.inner(), flags, openedFlags);
        // Without methods, SQLite does not close the file.
        self.base.pMethods = self.inner()->pMethods != nullptr ? &METHODS : nullptr;
        return result;
    }

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* innerOf(sqlite3_file* file) { return of(file).inner(); }

    static int close(sqlite3_file* file) { return innerOf(file)->pMethods->xClose(innerOf(file)); }

    static int read(sqlite3_file* file, void* bytes, int length, sqlite3_int64 offset) {
        if (of(file).fails("read")) {
            return SQLITE_IOERR_READ;
        }
        return innerOf(file)->pMethods->xRead(innerOf(file), bytes, length, offset);
    }

    static int write(sqlite3_file* file, const void* bytes, int length, sqlite3_int64 offset) {
        if (of(file).fails("write")) {
            return SQLITE_FULL;
        }
        return innerOf(file)->pMethods->xWrite(innerOf(file), bytes, length, offset);
    }

    static int truncate(sqlite3_file* file, sqlite3_int64 length) {
        if (of(file).fails("cut")) {
            return SQLITE_IOERR_TRUNCATE;
        }
        return innerOf(file)->pMethods->xTruncate(innerOf(file), length);
    }

    static int sync(sqlite3_file* file, int flags) {
        if (of(file).fails("sync")) {
            return SQLITE_IOERR_FSYNC;
        }
        return innerOf(file)->pMethods->xSync(innerOf(file), flags);
    }

    bool fails(const char* operation) { return disk->takeOperation(operation, *this); }
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }

    static const sqlite3_io_methods METHODS;

    sqlite3_file base;
    FailingDisk* disk;
    const char* name;
};

// Version 2 leaves out the mapping of files into memory, whose reads would pass by.
const sqlite3_io_methods FailingDisk::File::METHODS = {
    .iVersion = 2,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return innerOf(file)->pMethods->xFileSize(innerOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return innerOf(file)->pMethods->xLock(innerOf(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return innerOf(file)->pMethods->xUnlock(innerOf(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* isReserved) {
            return innerOf(file)->pMethods->xCheckReservedLock(innerOf(file), isReserved);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return innerOf(file)->pMethods->xFileControl(innerOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return innerOf(file)->pMethods->xSectorSize(innerOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return innerOf(file)->pMethods->xDeviceCharacteristics(innerOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int isExtended, void volatile** memory) {
            return innerOf(file)->pMethods->xShmMap(innerOf(file), region, size, isExtended, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return innerOf(file)->pMethods->xShmLock(innerOf(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { innerOf(file)->pMethods->xShmBarrier(innerOf(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int isDeleted) { return innerOf(file)->pMethods->xShmUnmap(innerOf(file), isDeleted); },
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

FailingDisk::FailingDisk() : _disk(std::make_unique<sqlite3_vfs>()), _default(sqlite3_vfs_find(nullptr)) {
    // The default's calls that take no file, as for the time or for extensions, are taken over as they are.
    *_disk = *_default;
    _disk->iVersion = 2;
    _disk->szOsFile = static_cast<int>(sizeof(File)) + _default->szOsFile;
    _disk->pNext = nullptr;
    _disk->zName = "failing";
    _disk->pAppData = this;
    _disk->xOpen = File::open;
    _disk->xDelete = [](sqlite3_vfs* disk, const char* name, int isSynced) {
        sqlite3_vfs* const under = static_cast<FailingDisk*>(disk->pAppData)->_default;
        return under->xDelete(under, name, isSynced);
    };
    _disk->xAccess = [](sqlite3_vfs* disk, const char* name, int flags, int* result) {
        sqlite3_vfs* const under = static_cast<FailingDisk*>(disk->pAppData)->_default;
        return under->xAccess(under, name, flags, result);
    };
    _disk->xFullPathname = [](sqlite3_vfs* disk, const char* name, int length, char* path) {
        sqlite3_vfs* const under = static_cast<FailingDisk*>(disk->pAppData)->_default;
        return under->xFullPathname(under, name, length, path);
    };
    sqlite3_vfs_register(_disk.get(), 1);
}

FailingDisk::~FailingDisk() {
    // Taking a default away leaves any other in its place.
    sqlite3_vfs_unregister(_disk.get());
    sqlite3_vfs_register(_default, 1);
}

void FailingDisk::failAt(std::int64_t operation) {
    _isCounting = true;
    _operations = 0;
    _failing = operation;
    _failure.clear();
}

void FailingDisk::heal() {
    _isCounting = false;
}

bool FailingDisk::takeOperation(const char* kind, const File& file) {
    if (!_isCounting || ++_operations != _failing) {
        return false;
    }
    const std::string name = file.name != nullptr ? std::filesystem::path(file.name).filename().string() : "";
    _failure = std::string(kind) + " of " + (name.empty() ? "a temporary file" : name);
    return true;
}

}  // namespace support
