#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <optional>
#include <span>

/// The cards that a player holds. Any joker matches any joker, however it was named; plain cards match by face.
namespace tessaro {

/// Takes the first card that matches `card` out of `rack`. None if there is no such card.
std::optional<CardVO> takeFromRack(CardList& rack, const CardVO& card);

/// Whether `rack` has a card of its own for each of `cards`.
[[nodiscard]] bool rackHolds(const CardList& rack, std::span<const CardVO> cards);

/// What the cards left at the end of a game add to their holder's score: 0 or less.
[[nodiscard]] int rackDeduction(std::span<const CardVO> rack);

}  // namespace tessaro
