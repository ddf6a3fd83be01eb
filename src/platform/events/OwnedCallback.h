#pragma once

#include "platform/events/Owner.h"

#include <utility>

namespace platform {

/// A function to hand to something that may answer much later. It does nothing once `owner` has ended.
template <class Function>
[[nodiscard]] auto ownedBy(const Owner* owner, Function function) {
    return [reference = OwnerRef(*owner), function = std::move(function)](const auto&... arguments) {
        reference.call(function, arguments...);
    };
}

}  // namespace platform
