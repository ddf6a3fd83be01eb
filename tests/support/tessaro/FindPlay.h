#pragma once

#include "tessaro/TessaroRules.h"

#include <optional>

namespace support {

/// A legal play of one to three cards from `rack`, as the move check returns it; none if it finds none. It prefers the
/// play that lays most cards, names jokers as it needs them, and always gives the same answer to the same question.
[[nodiscard]] std::optional<tessaro::MoveVO> findPlay(const tessaro::BoardGrid& board, const tessaro::CardList& rack);

/// The same, on the standard board with `cardsOnBoard`.
[[nodiscard]] std::optional<tessaro::MoveVO> findPlay(const tessaro::CardList& cardsOnBoard,
                                                      const tessaro::CardList& rack);

}  // namespace support
