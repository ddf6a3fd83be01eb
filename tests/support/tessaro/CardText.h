#pragma once

#include "tessaro/TessaroRules.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

/// Cards and boards drawn as text. "7H", "10S" and "AC" are plain cards, "*" is a blank joker, "*7H" a joker named as
/// the seven of hearts, and "7H@5,8" a card on column 5, row 8. Text that is none of these throws.
namespace support {

[[nodiscard]] tessaro::CardVO card(std::string_view text);

/// Cards separated by blanks: "7H 7C *".
[[nodiscard]] tessaro::CardList cards(std::string_view text);

/// Cards on their cells, from a drawing whose top left cell is (`x`, `y`): a line for each row, "." for an empty cell.
/// Blank lines are skipped.
[[nodiscard]] tessaro::CardList cardsAt(int x, int y, std::string_view drawing);

/// The standard board with such a drawing on it.
[[nodiscard]] tessaro::BoardGrid boardAt(int x, int y, std::string_view drawing);

/// The text that `card` and `cards` read, with the cells of cards that have one.
[[nodiscard]] std::string textOf(const tessaro::CardVO& card);
[[nodiscard]] std::string textOf(std::span<const tessaro::CardVO> cards);

/// The same without the cells.
[[nodiscard]] std::string facesOf(std::span<const tessaro::CardVO> cards);

}  // namespace support

namespace tessaro {

/// How a failed expectation shows a card.
void PrintTo(const CardVO& card, std::ostream* out);

}  // namespace tessaro
