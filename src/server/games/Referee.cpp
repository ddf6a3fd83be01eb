/*
 * Deals a game and applies moves to it in memory; saving is left to the caller. `apply` sends a
 * request through `make` to the method for its type, which answers with the move as it is to be
 * recorded, or none if it is not allowed. `skip` takes the way of a pass instead. Both end in
 * `conclude`, which decides whether the game is over, records the move and hands the turn on.
 */
#include "server/games/Referee.h"

#include "tessaro/RackRules.h"
#include "tessaro/TessaroRules.h"

#include <algorithm>
#include <utility>

namespace tessaro::server {

namespace {

/// With an empty bag the game ends when both players have passed this often.
constexpr int PASSES_TO_END = 2;

MoveVO moveOfType(std::string_view type) {
    return {.MoveWasLegal = true, .moveType = std::string(type)};
}

bool isPass(const MoveVO& move) {
    return move.moveType == MoveVO::PASS || move.moveType == MoveVO::SKIP;
}

}  // namespace

Referee::Referee(Game& game, const Chance& chance) : _game(game), _chance(chance) {}

void Referee::deal() {
    OpeningDeal deal = dealOpening(_chance);
    _game.state = Game::State::Playing;
    _game.deck = std::move(deal.deck);
    _game.cardsOnBoard = std::move(deal.cardsOnBoard);
    _game.cardsLeftInBag = deal.cardsLeftInBag;
    _game.host().rack = std::move(deal.firstRack);
    _game.guest().rack = std::move(deal.secondRack);
    // `mover` holds an account and not a seat, so the guest must be seated before the deal.
    _game.mover = (deal.firstPlayerStarts ? _game.host() : _game.guest()).account;
}

bool Referee::apply(const Account& player, const MoveVO& request) {
    std::optional<MoveVO> move;
    if (request.moveType == MoveVO::RESIGN) {
        // Resigning is the one move allowed out of turn. It is built afresh, so nothing else in
        // the request reaches the recorded move.
        move = moveOfType(MoveVO::RESIGN);
    } else if (player.id == _game.mover) {
        move = make(request);
    }
    if (move) {
        conclude(player, *move);
    }
    return move.has_value();
}

void Referee::skip(const Account& player) {
    conclude(player, pass(MoveVO::SKIP));
}

std::optional<MoveVO> Referee::make(const MoveVO& request) {
    const std::string& type = request.moveType;
    const CardList& cards = orEmpty(request.cardsUsed);
    if (type == MoveVO::PLAY) {
        return play(cards);
    }
    if (type == MoveVO::PASS) {
        return pass(MoveVO::PASS);
    }
    if (type == MoveVO::SWAP_CARDS) {
        return swapCards(cards);
    }
    if (type == MoveVO::SWAP_JOKER || type == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD) {
        return swapOnBoard(type, cards);
    }
    // Unknown types end here, and so does `SKIP`, which a player cannot ask for: it comes from
    // `skip` alone.
    return std::nullopt;
}

std::optional<MoveVO> Referee::play(CardList cards) {
    const auto isLaid = [](const CardVO& card) { return card.hasFace() && TessaroRules::isOnGrid(card.x, card.y); };
    if (!std::ranges::all_of(cards, isLaid) || !rackHolds(turn().rack, cards)) {
        return std::nullopt;
    }
    MoveVO move = TessaroRules::CheckMoveIsLegal(TessaroRules::boardWith(_game.cardsOnBoard), cards);
    if (!move.MoveWasLegal) {
        return std::nullopt;
    }
    // Counted before `turn().play`, which is handed the move with this number in it.
    move.jokersUsed = static_cast<int>(std::ranges::count_if(cards, &CardVO::isJoker));
    turn().play(move);
    return move;
}

std::optional<MoveVO> Referee::swapCards(const CardList& cards) {
    // The swap stands last in the condition, so it is tried only once the cards have passed the
    // other checks.
    if (cards.empty() || std::ranges::any_of(cards, &CardVO::isJoker) || !rackHolds(turn().rack, cards) ||
        !turn().swapCards(cards, _chance)) {
        return std::nullopt;
    }
    MoveVO move = moveOfType(MoveVO::SWAP_CARDS);
    // Both players see the last move, so it carries as many blank cards as were swapped and not
    // their faces: three swapped cards appear as three empty ones.
    move.cardsUsed = CardList(cards.size());
    return move;
}

std::optional<MoveVO> Referee::swapOnBoard(const std::string& type, const CardList& cells) {
    if (cells.size() != 1) {
        return std::nullopt;
    }
    // Only the position is taken from the request; the card that is recorded is the one the turn
    // reports.
    const CardVO& cell = cells.front();
    const auto lying =
        type == MoveVO::SWAP_JOKER ? turn().swapJoker(cell.x, cell.y) : turn().swapJokerForCardOnBoard(cell.x, cell.y);
    if (!lying) {
        return std::nullopt;
    }
    MoveVO move = moveOfType(type);
    move.cardsUsed = CardList{*lying};
    move.score = -TessaroRules::JOKER_PENALTY;
    return move;
}

MoveVO Referee::pass(std::string_view type) {
    const int passes = ++_game.seatOf(_game.mover).passesInARow;
    // A skipped turn counts like a pass. The one that brings the count to `PASSES_TO_FORFEIT`
    // becomes a resignation while the bag has cards; with an empty bag the type stands, and
    // `isPlayedOut` decides.
    return moveOfType(passes >= PASSES_TO_FORFEIT && !isBagEmpty() ? MoveVO::RESIGN : type);
}

void Referee::conclude(const Account& player, MoveVO move) {
    // The reset must come before `isPlayedOut`. Otherwise a play that empties the bag could end
    // the game on passes that it has just broken off.
    if (!isPass(move)) {
        _game.seatOf(player.id).passesInARow = 0;
    }
    if (move.moveType == MoveVO::RESIGN || isPlayedOut()) {
        _game.state = Game::State::Over;
    }
    move.playerID = std::to_string(player.id);
    move.userName = player.name;
    _game.lastMove = std::move(move);
    // Every allowed move ends the turn, swaps included. The next mover is found from `player` and
    // not from the old `mover`, since a player may resign while it is the opponent's turn.
    _game.mover = _game.opponentOf(player.id).account;
}

// The count that players see is 0 exactly when the deck is empty. Should the two ever disagree, nobody forfeits for it.
bool Referee::isBagEmpty() const {
    return _game.deck.empty() || _game.cardsLeftInBag == 0;
}

bool Referee::isPlayedOut() const {
    const auto isOut = [](const Seat& seat) { return seat.rack.empty(); };
    const auto hasGivenUp = [](const Seat& seat) { return seat.passesInARow >= PASSES_TO_END; };
    // An empty rack ends the game whatever the bag holds. With an empty bag and both counts at 0,
    // four passes in turn bring each player to 2, and the fourth ends it.
    return std::ranges::any_of(_game.seats, isOut) || (isBagEmpty() && std::ranges::all_of(_game.seats, hasGivenUp));
}

Turn Referee::turn() {
    Seat& seat = _game.seatOf(_game.mover);
    // The `Turn` is built for one call and kept nowhere. It is always the mover's, so it must be
    // used before `conclude` changes `mover`. The order counts: the score and the two `cardsDealt`
    // are all integers, and the compiler would not notice a mix-up.
    return {_game.cardsOnBoard,
            _game.deck,
            _game.cardsLeftInBag,
            seat.rack,
            seat.score,
            seat.cardsDealt,
            _game.opponentOf(_game.mover).cardsDealt};
}

std::optional<int> finalTotalOf(const Game& game, AccountID player) {
    // After a resignation `conclude` has left `mover` on the opponent, so the other player is the
    // one who resigned and has no total. If the host resigns, the guest is `mover` and still gets
    // a number.
    if (game.lastMove && game.lastMove->moveType == MoveVO::RESIGN && player != game.mover) {
        return std::nullopt;
    }
    const Seat& seat = game.seatOf(player);
    return seat.score + rackDeduction(seat.rack);
}

}  // namespace tessaro::server
