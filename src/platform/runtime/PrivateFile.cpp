#include "platform/runtime/PrivateFile.h"

#include "platform/runtime/Trace.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    return file.error() == QFileDevice::NoError ? std::optional(content.toStdString()) : std::nullopt;
}

bool replacePrivateFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code reportedByOpen;
    if (std::filesystem::create_directories(path.parent_path(), reportedByOpen)) {
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, reportedByOpen);
    }

    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto bytes = QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size()));
    // Without the flush, `commit` would overlook a full disk and put half a file in place.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                           file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!isWritten) {
        traceError("Could not write " + path.string() + ": " + file.errorString().toStdString());
    }
    return isWritten;
}

}  // namespace platform
