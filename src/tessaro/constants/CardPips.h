#pragma once

#include <string_view>

/// The face names of the pips, from which textures and labels are named.
namespace tessaro::CardPips {

inline constexpr std::string_view ACE = "ace";
inline constexpr std::string_view TWO = "2";
inline constexpr std::string_view THREE = "3";
inline constexpr std::string_view FOUR = "4";
inline constexpr std::string_view FIVE = "5";
inline constexpr std::string_view SIX = "6";
inline constexpr std::string_view SEVEN = "7";
inline constexpr std::string_view EIGHT = "8";
inline constexpr std::string_view NINE = "9";
inline constexpr std::string_view TEN = "10";
inline constexpr std::string_view JACK = "jack";
inline constexpr std::string_view QUEEN = "queen";
inline constexpr std::string_view KING = "king";

// Both are empty, so only a card's joker flag tells them apart.
inline constexpr std::string_view NO_PIPS;
inline constexpr std::string_view JOKER;

}  // namespace tessaro::CardPips
