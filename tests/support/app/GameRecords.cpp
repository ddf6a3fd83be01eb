/*
 * Fills a fresh game record with the values given and leaves its other members at their defaults.
 */
#include "support/app/GameRecords.h"

namespace support {

tessaro::GameVO listedGame(std::string_view id, std::string_view state, std::string_view mode, bool isMyTurn,
                           std::string_view opponent) {
    tessaro::GameVO game;
    game.gameID = id;
    game.gameState = state;
    game.gameMode = mode;
    game.isMyTurn = isMyTurn;
    game.opponentName = opponent;
    return game;
}

}  // namespace support
