#include "platform/runtime/IniFile.h"

#include "platform/runtime/PrivateFile.h"

#include <QFile>
#include <QSettings>

namespace platform {

std::optional<std::map<std::string, std::string>> readIniFile(const std::filesystem::path& path) {
    // Qt would take a missing file for an empty one.
    if (!readWholeFile(path)) {
        return std::nullopt;
    }
    const QSettings file(QFile::decodeName(path.c_str()), QSettings::IniFormat);
    std::map<std::string, std::string> values;
    for (const QString& key : file.allKeys()) {
        // Qt splits a value at its commas.
        values[key.toStdString()] = file.value(key).toStringList().join(u',').toStdString();
    }
    return file.status() == QSettings::NoError ? std::optional(values) : std::nullopt;
}

}  // namespace platform
