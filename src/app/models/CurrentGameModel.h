/*
 * Holds the open game as a shared record, a shared board and the last move. Cards are added to the
 * board in place, so holders see them, while clear swaps in new objects and holders must fetch the
 * pointers again.
 */
#pragma once

#include "app/models/ICurrentGameModel.h"

#include <utility>

namespace tessaro {

/// Shares its game record and its board with the game page.
class CurrentGameModel final : public ICurrentGameModel {
public:
    // Fills both pointers at once, so neither getter gives null before the first game.
    CurrentGameModel() { CurrentGameModel::clear(); }

    void clear() override;

    // Replaces the record only; the board and the last turn stay.
    void setCoreInformation(std::shared_ptr<GameVO> game) override { _coreInformation = std::move(game); }
    [[nodiscard]] const std::shared_ptr<GameVO>& coreInformation() const override { return _coreInformation; }

    [[nodiscard]] const std::shared_ptr<BoardGrid>& boardStatus() const override { return _boardStatus; }
    void addCardsToBoard(std::span<const CardVO> cards) override;

    [[nodiscard]] const std::optional<MoveVO>& lastTurn() const override { return _lastTurn; }
    void setLastTurn(std::optional<MoveVO> move) override { _lastTurn = std::move(move); }

private:
    std::shared_ptr<GameVO> _coreInformation;
    std::shared_ptr<BoardGrid> _boardStatus;
    std::optional<MoveVO> _lastTurn;
};

}  // namespace tessaro
