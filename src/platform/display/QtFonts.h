#pragma once

#include "platform/display/TextField.h"

#include <QFont>

/// For the platform's own source files only: no public header includes this one.
namespace platform {

/// The field's font at `size` pixels.
[[nodiscard]] QFont fontOf(const TextField& field, double size);

[[nodiscard]] inline Qt::Alignment toQt(HAlign align) {
    if (align == HAlign::Centre) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignAbsolute | (align == HAlign::Left ? Qt::AlignLeft : Qt::AlignRight);
}

}  // namespace platform
