#pragma once

#include <string_view>

/// Whether the server keeps a room object up to date.
namespace syndar::SynchronizationState {

inline constexpr std::string_view NOT_SYNCHRONIZED = "NOT_SYNCHRONIZED";
inline constexpr std::string_view SYNCHRONIZING = "SYNCHRONIZING";
inline constexpr std::string_view SYNCHRONIZED = "SYNCHRONIZED";

}  // namespace syndar::SynchronizationState
