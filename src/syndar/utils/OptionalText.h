#pragma once

#include <optional>
#include <string>

namespace syndar {

/// A text that may be absent, where that differs from being empty.
using OptionalText = std::optional<std::string>;

/// On the wire the empty text stands for none.
[[nodiscard]] inline OptionalText noneIfEmpty(const OptionalText& text) {
    return text == "" ? std::nullopt : text;
}

}  // namespace syndar
