#pragma once

#include "tessaro/TessaroRules.h"

#include <optional>

namespace support {

/// A legal play from `rack`, as the move check returns it; none if it finds none. It looks only for cards of equal pips
/// laid side by side, lays as many as it can, names jokers as it needs them, and gives the same answer every time.
[[nodiscard]] std::optional<tessaro::MoveVO> findPlay(const tessaro::BoardGrid& board, const tessaro::CardList& rack);

/// The same, on the standard board with `cardsOnBoard`.
[[nodiscard]] std::optional<tessaro::MoveVO> findPlay(const tessaro::CardList& cardsOnBoard,
                                                      const tessaro::CardList& rack);

}  // namespace support
