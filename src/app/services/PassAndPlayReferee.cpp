/*
 * Carries out a move on the record it is given, changing it in place. `apply` picks a handler by
 * move type; the handler changes cards and scores through a `Turn` and finishes in `handOver` or
 * `endGame`. The flag `isMyTurn` decides whose rack, score and counts are meant, so work for the
 * mover has to be done before `handOver` flips it. Saving and announcing are left to the caller.
 */
#include "app/services/PassAndPlayReferee.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tessaro {

// Keeps references to the record and its `gameVO`, which must be set and must outlive the referee.
PassAndPlayReferee::PassAndPlayReferee(PassAndPlayGameVO& record, Chance chance)
    : _record(record), _game(*record.gameVO), _chance(std::move(chance)) {}

PassAndPlayReferee::Outcome PassAndPlayReferee::apply(MoveVO move) {
    const std::string type = move.moveType;
    if (type == MoveVO::SWAP_JOKER || type == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD) {
        return swapOnBoard(std::move(move));
    }
    if (type == MoveVO::SWAP_CARDS) {
        return swapCards(std::move(move));
    }
    // A play, a pass and a resignation cannot be refused from here on, so their handlers return
    // nothing.
    if (type == MoveVO::PLAY) {
        play(std::move(move));
    } else if (type == MoveVO::PASS) {
        pass(std::move(move));
    } else if (type == MoveVO::RESIGN) {
        endGame(std::move(move));
    } else {
        return Outcome::Ignored;
    }
    return Outcome::Applied;
}

Turn PassAndPlayReferee::turn() const {
    const bool isFirstPlayer = _game.isMyTurn;
    std::optional<CardList>& rack = isFirstPlayer ? _game.playersRack : _game.opponentRack;
    // A stored game is read back only with both racks, and a new one is dealt both.
    assert(rack);
    // Built anew for each use from the mover's side of the game. `play` relies on changes reaching
    // the record: it plays through one `Turn` and looks at the rack through the next.
    return {
        .cardsOnBoard = _game.cardsOnBoard,
        .deck = _record.deck,
        .cardsLeftInBag = _game.cardsLeftInBag,
        .rack = *rack,
        .score = isFirstPlayer ? _game.playersScore : _game.opponentScore,
        .cardsDealt = isFirstPlayer ? _record.cardsDealtToPlayer : _record.cardsDealtToPlayerOpponent,
        .opponentsCardsDealt = isFirstPlayer ? _record.cardsDealtToPlayerOpponent : _record.cardsDealtToPlayer,
    };
}

// Follows `isMyTurn`, so the same call means the other player once the turn has been handed over.
int& PassAndPlayReferee::moversPasses() const {
    return _game.isMyTurn ? _record.playersConsecutivePasses : _record.opponentConsecutivePasses;
}

void PassAndPlayReferee::play(MoveVO move) {
    nameMover(move);
    turn().play(move);
    if (turn().rack.empty()) {
        endGame(std::move(move));
    } else {
        handOver(std::move(move));
    }
}

void PassAndPlayReferee::pass(MoveVO move) {
    nameMover(move);
    // Counts this pass first. With a limit of 3, the first two hand the turn over and the third
    // ends the game.
    if (++moversPasses() < PassAndPlayGameVO::NUMBER_OF_CONSECUTIVE_PASSES_TO_END_GAME) {
        handOver(std::move(move));
        return;
    }
    // The warning about forfeiting shows only while the bag count is above 0, and nobody forfeits unwarned.
    if (!_record.deck.empty() && _game.cardsLeftInBag > 0) {
        move.moveType = MoveVO::RESIGN;
    }
    endGame(std::move(move));
}

PassAndPlayReferee::Outcome PassAndPlayReferee::swapCards(MoveVO move) {
    // A missing card list counts as an empty one. The swap comes before anything else is touched,
    // so a refusal leaves the turn where it was.
    if (!turn().swapCards(orEmpty(move.cardsUsed), _chance)) {
        return Outcome::Refused;
    }
    nameMover(move);
    handOver(std::move(move));
    return Outcome::Applied;
}

PassAndPlayReferee::Outcome PassAndPlayReferee::swapOnBoard(MoveVO move) {
    if (!move.cardsUsed || move.cardsUsed->empty()) {
        return Outcome::Refused;
    }
    // Refers into the move itself, so the face written below goes along into `lastMove`.
    CardVO& given = move.cardsUsed->front();
    const auto lying =
        move.moveType == MoveVO::SWAP_JOKER ? takeJokerBack(given) : turn().swapJokerForCardOnBoard(given.x, given.y);
    if (!lying) {
        return Outcome::Refused;
    }
    // Until here the card showed what the player gave; now it shows what was taken from the board,
    // at the same position.
    given.suit = lying->suit;
    given.pips = lying->pips;
    given.isJoker = lying->isJoker;
    handOver(std::move(move));
    return Outcome::Applied;
}

std::optional<CardVO> PassAndPlayReferee::takeJokerBack(const CardVO& given) const {
    // The joker may be taken only by a card with the face that the joker shows at that position.
    const bool standsForGivenCard = std::ranges::any_of(_game.cardsOnBoard, [&given](const CardVO& card) {
        return card.isAt(given.x, given.y) && card.hasFaceOf(given);
    });
    return standsForGivenCard ? turn().swapJoker(given.x, given.y) : std::nullopt;
}

// The game page signs every move with the first player's name.
void PassAndPlayReferee::nameMover(MoveVO& move) const {
    if (!_game.isMyTurn) {
        move.userName = _game.opponentName;
    }
}

void PassAndPlayReferee::handOver(MoveVO move) {
    // Must come before the flip, to reset the mover's own count. Only passes in a row add up.
    if (move.moveType != MoveVO::PASS) {
        moversPasses() = 0;
    }
    _record.lastMove = std::move(move);
    _game.isMyTurn = !_game.isMyTurn;
    // The turn has changed, so this is the count of the player who moves next: with a limit of 3
    // and one pass made, 2 remain.
    _game.playerNumberOfPassesUntilAutoResign =
        PassAndPlayGameVO::NUMBER_OF_CONSECUTIVE_PASSES_TO_END_GAME - moversPasses();
}

// The turn stays with the mover: that is how the game page tells who resigned.
void PassAndPlayReferee::endGame(MoveVO move) {
    _record.lastMove = std::move(move);
    // From now on the connection service refuses further moves and deletes the game.
    _game.gameState = TessaroGameConstants::GAMESTATE_OVER;
    _game.hasSeenEndOfGame = true;
}

}  // namespace tessaro
