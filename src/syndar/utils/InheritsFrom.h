#pragma once

#include <concepts>

namespace syndar {

/// Whether `Ancestor` is a proper ancestor of `Class`: a class does not inherit from itself.
template <class Class, class Ancestor>
inline constexpr bool inheritsFrom = std::derived_from<Class, Ancestor> && !std::same_as<Class, Ancestor>;

}  // namespace syndar
