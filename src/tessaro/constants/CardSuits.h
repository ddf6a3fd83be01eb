#pragma once

#include <string_view>

/// The face names of the suits, from which textures and labels are named.
namespace tessaro::CardSuits {

inline constexpr std::string_view HEARTS = "heart";
inline constexpr std::string_view SPADES = "spade";
inline constexpr std::string_view DIAMONDS = "diamond";
inline constexpr std::string_view CLUBS = "club";
inline constexpr std::string_view NO_SUIT;

}  // namespace tessaro::CardSuits
