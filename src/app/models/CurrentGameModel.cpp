/*
 * Resets the open game, and leaves the placing of cards to the rules.
 */
#include "app/models/CurrentGameModel.h"

namespace tessaro {

void CurrentGameModel::clear() {
    // New objects, not emptied ones: a holder of the old pointers keeps the previous game.
    _coreInformation = std::make_shared<GameVO>();
    _boardStatus = std::make_shared<BoardGrid>(TessaroRules::GenerateStandardBoard());
}

void CurrentGameModel::addCardsToBoard(std::span<const CardVO> cards) {
    TessaroRules::addCardsToBoard(*_boardStatus, cards);
}

}  // namespace tessaro
