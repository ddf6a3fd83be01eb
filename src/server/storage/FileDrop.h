#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro::server {

/// A folder that takes files of one kind, under names of its own choosing. Any thread may use it.
class FileDrop {
public:
    FileDrop(std::filesystem::path folder, std::string extension);

    /// The file appears whole or not at all. A failure is logged.
    bool store(std::string_view content) const;

private:
    std::filesystem::path _folder;
    std::string _extension;
};

}  // namespace tessaro::server
