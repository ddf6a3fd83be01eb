#include "server/storage/FileDrop.h"

#include "server/base/Log.h"
#include "server/base/Secrets.h"

#include <fstream>
#include <utility>

namespace tessaro::server {

FileDrop::FileDrop(std::filesystem::path folder, std::string extension)
    : _folder(std::move(folder)), _extension(std::move(extension)) {}

bool FileDrop::store(std::string_view content) const {
    const std::string name = randomToken();
    const auto draft = _folder / (name + ".part");
    std::error_code error;
    std::filesystem::create_directories(_folder, error);

    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    if (file) {
        std::filesystem::rename(draft, _folder / (name + _extension), error);
    }
    if (!file || error) {
        std::filesystem::remove(draft, error);
        logLine("cannot write a file into " + _folder.string());
        return false;
    }
    return true;
}

}  // namespace tessaro::server
