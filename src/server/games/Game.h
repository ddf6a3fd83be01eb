#pragma once

#include "server/accounts/Account.h"
#include "server/games/Mode.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <array>
#include <optional>

namespace tessaro::server {

using GameID = std::int64_t;

/// One side of the table.
struct Seat {
    /// In a waiting game the guest's seat is `NOBODY`'s, or kept for the player who was invited.
    AccountID account = NOBODY;
    CardList rack;
    int score = 0;

    /// The replacement cards dealt after plays, by which the jokers fall due.
    int cardsDealt = 0;
    int passesInARow = 0;
    bool hasSeenEnd = false;

    /// False once the player has dismissed the game.
    bool isListed = true;
};

/// All that there is to know of one game, what neither player may see included.
struct Game {
    /// The database holds these by number.
    enum class State { Waiting, Playing, Over };
    enum class Invitation { None, ByAddress, ByFacebookID };

    [[nodiscard]] Seat& host() { return seats.front(); }
    [[nodiscard]] const Seat& host() const { return seats.front(); }
    [[nodiscard]] Seat& guest() { return seats.back(); }
    [[nodiscard]] const Seat& guest() const { return seats.back(); }

    /// `player` must be one of the two.
    [[nodiscard]] Seat& seatOf(AccountID player) { return player == host().account ? host() : guest(); }
    [[nodiscard]] const Seat& seatOf(AccountID player) const { return player == host().account ? host() : guest(); }
    [[nodiscard]] const Seat& opponentOf(AccountID player) const { return player == host().account ? guest() : host(); }

    /// Only between players who know each other: in a friendly game that began with an invitation.
    [[nodiscard]] bool allowsChat() const { return mode == Mode::Friendly && invitation != Invitation::None; }

    [[nodiscard]] bool isListedFor(AccountID player) const {
        return player != NOBODY && seatOf(player).account == player && seatOf(player).isListed;
    }

    GameID id = 0;
    Mode mode = Mode::Friendly;
    State state = State::Waiting;
    Invitation invitation = Invitation::None;
    std::array<Seat, 2> seats{};

    CardList deck;
    CardList cardsOnBoard;
    int cardsLeftInBag = 0;

    /// Whose turn it is. When the game is over, the player who did not make the last move.
    AccountID mover = NOBODY;

    /// When the turn runs out.
    std::optional<WallTime> deadline;

    /// As both players may see it.
    std::optional<MoveVO> lastMove;
};

}  // namespace tessaro::server
