#pragma once

#include "tessaro/vo/gamevo/CardVO.h"

#include <optional>
#include <string>

namespace tessaro {

/// One cell of the board.
struct SlateVO {
    enum State {
        NORMAL = 0,
        /// Drawn, but takes no card.
        NO_GO = 1,
        /// Cut away from the octagon.
        NON_EXISTANT = 2,
    };

    /// The card's text form; for an empty cell "" when cut away, "-" when no-go, else the multiplier.
    [[nodiscard]] std::string toString() const;

    /// A card of an earlier turn. Cards laid during the current turn are never put here.
    std::optional<CardVO> cardInSpace;
    int multiplier = 1;
    State state = NORMAL;
};

}  // namespace tessaro
