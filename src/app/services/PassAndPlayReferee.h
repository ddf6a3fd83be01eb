#pragma once

#include "app/vos/PassAndPlayGameVO.h"
#include "tessaro/Turn.h"

namespace tessaro {

/// Applies one move to a pass-and-play game, for whoever's turn it is, and then hands the turn over or ends the game.
class PassAndPlayReferee {
public:
    enum class Outcome {
        Applied,
        /// The board, the rack or the bag does not allow the move. Nothing has changed.
        Refused,
        /// Not a move that players make. Nothing has changed.
        Ignored,
    };

    PassAndPlayReferee(PassAndPlayGameVO& record, Chance chance);

    /// A play is taken as the game page checked and scored it.
    [[nodiscard]] Outcome apply(MoveVO move);

private:
    [[nodiscard]] Turn turn() const;
    [[nodiscard]] int& moversPasses() const;

    void play(MoveVO move);
    void pass(MoveVO move);
    [[nodiscard]] Outcome swapCards(MoveVO move);
    [[nodiscard]] Outcome swapOnBoard(MoveVO move);
    [[nodiscard]] std::optional<CardVO> takeJokerBack(const CardVO& given) const;

    void nameMover(MoveVO& move) const;
    void handOver(MoveVO move);
    void endGame(MoveVO move);

    PassAndPlayGameVO& _record;
    GameVO& _game;
    Chance _chance;
};

}  // namespace tessaro
