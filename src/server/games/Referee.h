#pragma once

#include "server/games/Game.h"
#include "tessaro/Turn.h"

namespace tessaro::server {

/// Applies the rules to one game. It trusts nothing in a move but its type, its cards' faces and their cells.
class Referee {
public:
    static constexpr int PASSES_TO_FORFEIT = 3;

    Referee(Game& game, const Chance& chance);

    /// Starts a game whose seats are both taken.
    void deal();

    /// Makes a move of one of the two players in a running game. False, with nothing changed, if it is not allowed.
    [[nodiscard]] bool apply(const Account& player, const MoveVO& request);

    /// Passes for a player whose turn has run out.
    void skip(const Account& player);

private:
    /// Each returns the move as it was made, or none if it is not allowed.
    [[nodiscard]] std::optional<MoveVO> make(const MoveVO& request);
    [[nodiscard]] std::optional<MoveVO> play(CardList cards);
    [[nodiscard]] std::optional<MoveVO> swapCards(const CardList& cards);
    [[nodiscard]] std::optional<MoveVO> swapOnBoard(const std::string& type, const CardList& cells);
    [[nodiscard]] MoveVO pass(std::string_view type);

    void conclude(const Account& player, MoveVO move);
    [[nodiscard]] bool isBagEmpty() const;
    [[nodiscard]] bool isPlayedOut() const;
    [[nodiscard]] Turn turn();

    Game& _game;
    const Chance& _chance;
};

/// A player's score less what is left in the rack; none for one who resigned. The game must be over.
[[nodiscard]] std::optional<int> finalTotalOf(const Game& game, AccountID player);

}  // namespace tessaro::server
