#pragma once

#include <QString>

#include <string_view>

/// For the platform's own source files only: no public header includes this one.
namespace platform {

[[nodiscard]] inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
