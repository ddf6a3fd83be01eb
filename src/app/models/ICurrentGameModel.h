#pragma once

#include "tessaro/TessaroRules.h"
#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <memory>
#include <optional>
#include <span>

namespace tessaro {

/// The game that is open on the game page, or was last.
class ICurrentGameModel {
public:
    virtual ~ICurrentGameModel() = default;

    /// Starts a new, empty game record and board. The last turn stays.
    virtual void clear() = 0;

    /// Never null.
    virtual void setCoreInformation(std::shared_ptr<GameVO> game) = 0;
    [[nodiscard]] virtual const std::shared_ptr<GameVO>& coreInformation() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<BoardGrid>& boardStatus() const = 0;

    /// Puts each card on its cell, in place of any that lay there. Cards off the grid are skipped.
    virtual void addCardsToBoard(std::span<const CardVO> cards) = 0;

    [[nodiscard]] virtual const std::optional<MoveVO>& lastTurn() const = 0;
    virtual void setLastTurn(std::optional<MoveVO> move) = 0;
};

}  // namespace tessaro
