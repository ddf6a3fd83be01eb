#pragma once

#include <string_view>

namespace tessaro {

/// The e-mail addresses that the app accepts:
/// `^[0-9a-zA-Z][-._a-zA-Z0-9]*@([0-9a-zA-Z][-._0-9a-zA-Z]*\.)+[a-zA-Z]{2,4}$`. It is matched by hand, because a
/// backtracking matcher takes exponential time over a long run of dots.
struct EmailPattern {
    /// Whether the whole text is such an address.
    [[nodiscard]] static bool matches(std::string_view text);
};

}  // namespace tessaro
