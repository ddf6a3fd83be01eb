#pragma once

#include <string_view>

/// The modes and states of a game, and what each mode costs.
namespace tessaro::TessaroGameConstants {

inline constexpr std::string_view FRIENDLY_GAME = "friendlyGame";
inline constexpr std::string_view RANKED_GAME = "rankedMode";
inline constexpr std::string_view ADRENALINE_GAME = "adrenalineMode";
inline constexpr std::string_view PASS_AND_PLAY_GAME = "passAndPlayMode";

inline constexpr std::string_view GAMESTATE_PREPARING = "GamePREP";
inline constexpr std::string_view GAMESTATE_PLAYING = "GamePLAY";
inline constexpr std::string_view GAMESTATE_OVER = "GameOVER";

/// What the id of every pass-and-play game begins with.
inline constexpr std::string_view PASS_AND_PLAY_ID_PREFIX = "passAndPlay_";

inline constexpr int MAXIMUM_NUMBER_OF_CARDS_IN_RACK = 7;

/// The scale of the zoomed board's slates against the small board's.
inline constexpr double LARGE_BOARD_SCALE_FACTOR = 2.5;

/// A further scale of the zoomed board's cards and slates. Raised at start-up on slow devices.
inline double ADDITIONAL_LARGE_BOARD_SCALE_FACTOR = 1;

/// In design pixels, until the screen metrics scale it at start-up.
inline double MULTITAP_DISTANCE = 25;

/// In coins. The cost of a friendly game is a fee, not a bet.
inline constexpr int FRIENDLY_GAME_COST = 2;
inline constexpr int RANKED_GAME_STAKE = 5;
inline constexpr int ADRENALINE_GAME_STAKE = 10;

/// The share of the pot that the table keeps.
inline constexpr double RANKED_TABLE_FEE = 0.2;
inline constexpr double ADRENALINE_TABLE_FEE = 0.2;

}  // namespace tessaro::TessaroGameConstants
