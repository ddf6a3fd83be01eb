#pragma once

#include "tessaro/vo/gamevo/CardVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"
#include "tessaro/vo/gamevo/SlateVO.h"

#include <array>
#include <span>
#include <string_view>

namespace tessaro {

/// The board, the move check, and the scoring of lines as poker hands. Nothing is kept between calls.
namespace TessaroRules {

inline constexpr int BOARD_SLATES_IN_X = 17;
inline constexpr int BOARD_SLATES_IN_Y = 17;

}  // namespace TessaroRules

/// The slates of a board, as `board[y][x]`, with row 0 at the top.
using BoardGrid = std::array<std::array<SlateVO, TessaroRules::BOARD_SLATES_IN_X>, TessaroRules::BOARD_SLATES_IN_Y>;

namespace TessaroRules {

inline constexpr int NUMBER_OF_START_CARDS = 7;
inline constexpr int START_ROW = 8;
inline constexpr int FIRST_START_COLUMN = 5;

/// The most cards that a line may hold, and so the most that a play may lay.
inline constexpr int MAXIMUM_LINE_LENGTH = 5;

inline constexpr std::string_view HAND_INVALID = "--";
inline constexpr std::string_view HAND_PAIR = "PA";
inline constexpr std::string_view HAND_TWO_PAIRS = "TP";
inline constexpr std::string_view HAND_THREES = "3x";
inline constexpr std::string_view HAND_FULL_HOUSE = "FH";
inline constexpr std::string_view HAND_FOURS = "4x";
inline constexpr std::string_view HAND_FLUSH = "FL";
inline constexpr std::string_view HAND_FIVES = "5x";
inline constexpr std::string_view HAND_STRAIGHT = "ST";
inline constexpr std::string_view HAND_STRAIGHT_FLUSH = "SF";
inline constexpr std::string_view HAND_ROYAL_FLUSH = "RF";

inline constexpr int VALUE_PAIR = 4;
inline constexpr int VALUE_TWO_PAIRS = 9;
inline constexpr int VALUE_THREES = 10;
inline constexpr int VALUE_FULL_HOUSE = 12;
inline constexpr int VALUE_FOURS = 14;
inline constexpr int VALUE_FLUSH = 15;
inline constexpr int VALUE_FIVES = 16;
inline constexpr int VALUE_STRAIGHT = 18;
inline constexpr int VALUE_STRAIGHT_FLUSH = 25;
inline constexpr int VALUE_ROYAL_FLUSH = 50;

/// The points that a joker costs when it is laid, swapped or still held at the end.
inline constexpr int JOKER_PENALTY = 20;

/// A kind of hand: its code and its points.
struct PokerHand {
    std::string_view code;
    int value;
};

[[nodiscard]] constexpr bool isOnGrid(int x, int y) {
    return x >= 0 && x < BOARD_SLATES_IN_X && y >= 0 && y < BOARD_SLATES_IN_Y;
}

/// The octagon with its no-go and bonus slates. Exactly seven `startCards` are moved to the start row and put on it.
[[nodiscard]] BoardGrid GenerateStandardBoard(std::span<CardVO> startCards = {});

/// Gives the cards the cells of the start row, from left to right.
void moveToStartRow(std::span<CardVO> startCards);

/// Puts each card on its cell. One whose cell is off the grid is left out.
void addCardsToBoard(BoardGrid& board, std::span<const CardVO> cards);

/// The standard board with `cards` on their cells.
[[nodiscard]] BoardGrid boardWith(std::span<const CardVO> cards);

/// Judges and scores the cards laid this turn, which are not on `board`. Once they are known to lie in one line they
/// are sorted into board order. A `strict` check stops at the first line that is no hand and reports only that line;
/// otherwise every line is reported and scored.
[[nodiscard]] MoveVO CheckMoveIsLegal(const BoardGrid& board, CardList& cards, bool strict = true);

/// The hand that `cards` make in the order given; `HAND_INVALID` and 0 points if none.
[[nodiscard]] PokerHand evaluateHand(std::span<const CardVO> cards);

/// The sum of the bonus slates under those of a line's `cards` that are not yet on `board`; 1 if there are none.
[[nodiscard]] int evaluateMultiplier(const BoardGrid& board, std::span<const CardVO> cards);

/// The points of a line whose hand is worth `value`: multiplied, less the penalty for each newly laid joker.
[[nodiscard]] int evaluateScore(const BoardGrid& board, std::span<const CardVO> cards, int value);

}  // namespace TessaroRules

}  // namespace tessaro
