#pragma once

#include "tessaro/constants/TessaroGameConstants.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

/// One game as a player sees it. In pass-and-play "the player" is the first player and "the opponent" the second.
struct GameVO {
    friend bool operator==(const GameVO&, const GameVO&) = default;

    std::string gameID{};
    std::string gameState{TessaroGameConstants::GAMESTATE_PREPARING};
    std::string gameMode{};

    /// In coins; -1 when the server has reported none.
    int stake = -1;
    bool chatAllowed = false;

    /// In milliseconds.
    double timeRemainingThisTurn = -1;

    /// A dealt board is never empty, so an empty list means that this record does not report the board.
    CardList cardsOnBoard{};
    int cardsLeftInBag = -1;
    bool isMyTurn = false;
    int playersScore = 0;

    /// None when this record does not report the rack; empty when the last card has been played.
    std::optional<CardList> playersRack{};
    int playerNumberOfPassesUntilAutoResign = -1;
    std::string opponentName{};
    std::string opponentRank{};
    int opponentScore = 0;

    /// Online, it is reported only at the end of the game.
    std::optional<CardList> opponentRack{};
    bool hasSeenEndOfGame = false;
    std::string opponentFacebookID{};

    /// The name that the first player of a pass-and-play game gave. Without it the account's name is shown.
    std::optional<std::string> playerName{};
};

using GameList = std::vector<std::shared_ptr<GameVO>>;

}  // namespace tessaro
