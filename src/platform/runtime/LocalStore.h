#pragma once

#include "platform/runtime/StoredValue.h"

#include <filesystem>
#include <string_view>

namespace platform {

/// Named fields that outlive the process, in one owner-only file that is replaced atomically.
class LocalStore {
public:
    /// Reads the file. One that cannot be read is renamed aside, and the store starts empty.
    explicit LocalStore(std::filesystem::path file);

    [[nodiscard]] const StoredValue& get(std::string_view field) const { return _data[field]; }

    /// Changes a field in memory, until `flush`. Setting none removes it.
    void set(std::string_view field, StoredValue value);
    void clear();

    /// Writes the store, or removes its file if it has no fields. A failure is logged and leaves the old file.
    bool flush();

private:
    void setAside();

    std::filesystem::path _file;
    StoredValue _data = StoredValue::record();
    bool _wouldOverwriteUnreadableFile = false;
};

}  // namespace platform
