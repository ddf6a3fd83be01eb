/*
 * Turns drops, pick-ups and button presses on the game page into moves. A dropped card is mapped
 * from touch to cell, then laid, offered as a joker swap, handed to the swap panel or sent back to
 * the rack. Laid cards exist twice: as records in _currentlyLaidCards, which are drawn on both
 * boards, and as hidden views in the rack, found again through getCardThatsBeenDropped. Changes to
 * the laid cards end in checkMoveIsValid, which rebuilds _currentMove, and validatePlay sends that
 * move. _activity decides which of these steps are open at a given moment.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CardDragEvent.h"
#include "app/events/CardEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/views/game/AlertMessagePanel.h"
#include "app/views/game/Card.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageFooterSection.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "app/views/panels/ConfirmPanel.h"
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace tessaro {

using platform::Point;
using platform::Touch;
using Copy = TessaroCopyConstants;
using Footer = GamePageFooterSection;

namespace {

/// The rule breaks that show the moment the cards break them; the others wait for Play.
constexpr std::array PLACEMENT_MESSAGES{
    MoveVO::ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING,
    MoveVO::ERROR_CARDS_MUST_BE_LINKED,
    MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE,
    MoveVO::ERROR_MUST_PLAY_CARDS_ON_A_LINE,
    MoveVO::ERROR_OVERLAP_AT_LOCATION,
    MoveVO::ERROR_TOO_MANY_CARDS,
    MoveVO::ERROR_TOO_MANY_CARDS_PLAYED,
};

constexpr const char* SOUND_PLACEMENT = "SFX_Placement";

std::string capitalised(std::string_view word) {
    std::string text(word);
    if (!text.empty()) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    return text;
}

// Such a joker has been laid but not yet given a card to stand for. confirmJoker and cancelJoker
// find the one in question by this test.
bool isUnnamedJoker(const CardVO& card) {
    return card.isJoker && !card.hasFace();
}

}  // namespace

// Gives the touch as a share of the board's whole content, including what is scrolled out of
// sight. With a border of 10, a scroll of 200 and content 800 wide, a touch at 110 in the board
// gives (110 - 10 + 200) / 800 = 0.375. There is no result when the shown board is not a direct
// child of the page, or when the touch lies above or below it.
std::optional<Point> GamePage::getProportionalTouchCoordinates(const Touch& touch) const {
    const auto board = shownBoard();
    if (board->parent() != this) {
        return std::nullopt;
    }
    const Point inBoard = touch.locationIn(*board);
    const double top = board->localToGlobal({0, 0}).y;
    const double bottom = board->localToGlobal({0, board->height()}).y;
    // Compared in global coordinates, as touch.position is. Scrolled content reaches beyond the
    // visible board, so without this test a touch over the rack could hit a hidden cell.
    if (touch.position.y < top || touch.position.y > bottom) {
        return std::nullopt;
    }
    const double column = std::trunc(inBoard.x - board->xBorder() + board->scrollWindow().horizontalScrollPosition());
    const double row = std::trunc(inBoard.y - board->yBorder() + board->scrollWindow().verticalScrollPosition());
    return Point{column / board->myContentWidth(), row / board->myContentHeight()};
}

GamePage::Cell GamePage::getSlateIndexTouch(const Touch& touch) const {
    const auto fraction = getProportionalTouchCoordinates(touch);
    if (!fraction || fraction->x < 0 || fraction->x > 1 || fraction->y < 0 || fraction->y > 1) {
        return {};
    }
    return {static_cast<int>(fraction->x * TessaroRules::BOARD_SLATES_IN_X),
            static_cast<int>(fraction->y * TessaroRules::BOARD_SLATES_IN_Y)};
}

void GamePage::handleCardDroppedOnBoard(const CardDragEvent& event) {
    // A card picked up from the board is held by the page and takes precedence over the one in the
    // event. Emptying the member here ends the page's drag whichever way the drop turns out.
    std::shared_ptr<Card> card = std::exchange(_currentlyDraggingCard, nullptr);
    if (!card) {
        card = event.card;
    }
    if (!card || !event.touch) {
        return;
    }
    // A drag that the finger gave up, or that something else took over, only goes home.
    if (event.touch->phase != platform::TouchPhase::Ended) {
        _rackSection->moveSpecificCardBackToRack(card);
        return;
    }
    if (_activity == Activity::SwapMode) {
        // When the panel returns nothing, the card falls through to the end of the method and goes
        // home.
        if (auto taken = _swapCardPanel->addCard(card, _rackSection->cardsOfRackScaleFactor())) {
            _currentlyLaidCards.push_back(std::move(*taken));
            card->setVisible(false);
            card->setDraggable(false);
            return;
        }
    } else if (_activity == Activity::FreePlay && !_rackSection->blockInteraction()) {
        const Cell cell = getSlateIndexTouch(*event.touch);
        const bool laidThere =
            std::ranges::any_of(_currentlyLaidCards, [&](const CardVO& laid) { return laid.isAt(cell.x, cell.y); });
        // The grid test must stand before the look-up, which would otherwise index outside the
        // board. The board is stored by row, hence y before x.
        if (!laidThere && TessaroRules::isOnGrid(cell.x, cell.y) &&
            (*_boardStatus)[cell.y][cell.x].state == SlateVO::NORMAL) {
            const auto& boardCard = (*_boardStatus)[cell.y][cell.x].cardInSpace;
            if (!boardCard) {
                layCard(card, cell, *event.touch);
                return;
            }
            // Cards may be laid out of turn to try a move, but a joker swap is offered only when
            // the player may move.
            if (mayMove() && qualifiesForJokerSwap(*card, *boardCard)) {
                offerJokerSwap(card, cell, *boardCard);
                return;
            }
        }
    }
    // Reached by every drop that found no taker. The check also refreshes the move after a card
    // that was lifted off the board is not laid again.
    _rackSection->moveSpecificCardBackToRack(card);
    checkMoveIsValid();
}

void GamePage::layCard(const std::shared_ptr<Card>& card, Cell cell, const Touch& touch) {
    const CardVO laid = card->toCardVO().at(cell.x, cell.y);
    play(SOUND_PLACEMENT);
    _currentlyLaidCards.push_back(laid);
    // The view is hidden, not removed: getCardThatsBeenDropped looks only among hidden cards when
    // this one is wanted back.
    card->setVisible(false);
    _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, true);
    // Both boards get the card, so that zooming shows the same state on either.
    _largeBoard->addCardToBoardFromVO(laid);
    _smallBoard->addCardToBoardFromVO(laid);
    if (!_isZoomedIn) {
        toggleBoardSize(platform::TouchEvent(platform::TouchEvent::TOUCH, touch));
        card->makeLarge();
    }
    // A joker needs a name before the move can be judged, so the check is left to confirmJoker or
    // cancelJoker. Recall goes dark meanwhile, since recallAllCards does nothing in this state.
    if (laid.isJoker) {
        card->changeCard({}, {}, card->size(), true);
        _activity = Activity::NamingJoker;
        refreshRack();
        _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, false);
        _jokerPanel->setCurrentCard(card);
        addBelowFooter(_jokerPanel);
        return;
    }
    checkMoveIsValid();
}

// The swap works both ways. A joker on the board yields only to the very card it stands for: one
// standing for a seven takes a seven of the same suit, and no second joker. An ordinary card on
// the board yields to any joker.
bool GamePage::qualifiesForJokerSwap(const Card& card, const CardVO& boardCard) const {
    if (boardCard.isJoker) {
        return !card.isJoker() && card.pips_toInt() == boardCard.pips && card.suit_toInt() == boardCard.suit;
    }
    return card.isJoker();
}

void GamePage::offerJokerSwap(const std::shared_ptr<Card>& card, Cell cell, const CardVO& boardCard) {
    // The swap is a move of its own, so the other laid cards go home and the list then holds just
    // the dropped card with the cell it aims at.
    for (const CardVO& laid : _currentlyLaidCards) {
        _rackSection->moveSpecificCardBackToRack(_rackSection->getCardThatsBeenDropped(laid));
    }
    const bool jokerDropped = card->isJoker();
    _currentlyLaidCards = {card->toCardVO().at(cell.x, cell.y)};
    _activity = Activity::JokerSwapQuestion;
    refreshRack();
    if (jokerDropped) {
        ask(Question::JokerForBoardCard,
            std::string(Copy::SWAP_JOKER_FOR_CARD_ON_BOARD_CONFIRMATION) + " " + formatCardAsString(boardCard) + "?");
    } else {
        ask(Question::JokerSwap, Copy::SWAP_JOKER_CONFIRMATION);
    }
    play(SOUND_PLACEMENT);
}

std::string GamePage::formatCardAsString(const CardVO& card) {
    // Two to ten are written as digits; other values use their name with a capital. The suit's
    // name is in the singular and gets its "s" here.
    const bool isNumber = card.pips >= 2 && card.pips <= 10;
    const std::string pips = isNumber ? std::to_string(card.pips) : capitalised(card.pips_toString());
    return pips + " " + Copy::CARD_OF + " " + capitalised(card.suit_toString()) + "s";
}

void GamePage::confirmSwapJokerMove(bool forBoardCard) {
    MoveVO move = newMove(forBoardCard ? MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD : MoveVO::SWAP_JOKER);
    CardList cards = _currentlyLaidCards;
    // The sent copy is marked as a joker in both directions of the swap, even when the dropped
    // card is an ordinary one. The move type tells the two apart.
    for (CardVO& card : cards) {
        card.isJoker = true;
    }
    move.cardsUsed = std::move(cards);
    // The card that was dropped stays where it is until the turn update sends it home; the rack waits for it.
    _currentlyLaidCards.clear();
    // State is settled before sendMove, because in pass-and-play the turn update runs inside that
    // call and anything set afterwards would overwrite its result.
    _activity = Activity::SwapSent;
    refreshRack();
    _currentMove = newMove();
    sendMove(std::move(move));
}

void GamePage::cancelSwapJokerMove() {
    // Leaving the question state first keeps recallAllCards from closing a question that has just
    // been answered.
    _activity = Activity::FreePlay;
    refreshRack();
    recallAllCards();
    _currentMove = newMove();
}

// Handles a touch in two stages. While the page holds a card, events drive that drag; otherwise a
// touch that begins on the shown board may lift a laid card. Cards from earlier turns are not in
// _currentlyLaidCards and cannot be lifted.
void GamePage::checkPickingCardUpFromBoard(const platform::TouchEvent& event) {
    const Touch& touch = event.touch;
    if (_currentlyDraggingCard) {
        // One pointer acts at a time: the card follows it, and its end is the drop.
        const auto card = _currentlyDraggingCard;
        // The local pointer keeps the card valid here even if handling the drop empties the
        // member.
        card->followTouch(touch);
        if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Cancelled) {
            _currentlyDraggingCard = nullptr;
        }
        return;
    }
    if (touch.phase != platform::TouchPhase::Began || isBusy() || !touch.isOn(*shownBoard())) {
        return;
    }
    const Cell cell = getSlateIndexTouch(touch);
    const auto laid =
        std::ranges::find_if(_currentlyLaidCards, [&](const CardVO& card) { return card.isAt(cell.x, cell.y); });
    if (laid != _currentlyLaidCards.end()) {
        pickUp(*laid, touch);
    }
}

void GamePage::pickUp(const CardVO& laid, const Touch& touch) {
    _smallBoard->scrollWindow().stopScrolling();
    _largeBoard->scrollWindow().stopScrolling();
    // Must come before the joker's face is cleared below, since the search compares faces. The
    // saved record keeps the face too, so that the erase still matches.
    const auto card = _rackSection->getCardThatsBeenDropped(laid);
    if (!card) {
        return;
    }
    // A copy, since `laid` lies in the very list that it is erased from below.
    const CardVO record = laid;  // NOLINT(performance-unnecessary-copy-initialization)
    if (card->isJoker()) {
        card->changeCard({}, {}, card->size(), true);
    }
    card->setVisible(true);
    card->killTweens();
    _currentlyDraggingCard = card;
    // The drag works in the coordinates of the card's parent, not of the board it seems to be
    // lifted from.
    card->startDrag(touch.locationIn(*card->parent()));

    _largeBoard->removeCardFromBoard(record.x, record.y);
    _smallBoard->removeCardFromBoard(record.x, record.y);
    std::erase(_currentlyLaidCards, record);
    if (_currentlyLaidCards.empty()) {
        _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, false);
    }
    checkMoveIsValid();
}

// Only places the card over the cell; the caller starts the flight. The half finds the cell's
// centre: column 3 with slates 40 wide gives 140. The point goes through global coordinates
// because board and card have different parents.
void GamePage::sendHomeFromCell(Card& card, int column, int row) {
    const Board& board = *shownBoard();
    const Point centre{board.slateWidth() * (column + 0.5), board.slateHeight() * (row + 0.5)};
    const Point global = board.contentContainer().localToGlobal(centre);
    card.setPosition(card.parent()->globalToLocal(global));
}

// Brings every laid card back to the rack, except while a joker is being named: that state ends
// only through confirmJoker or cancelJoker.
void GamePage::recallAllCards() {
    if (_activity == Activity::NamingJoker) {
        return;
    }
    if (_activity == Activity::JokerSwapQuestion) {
        closeQuestion();
        _activity = Activity::FreePlay;
        refreshRack();
    }
    endDrags();
    if (_activity == Activity::SwapMode) {
        _swapCardPanel->clear();
        // Cards in the swap panel have no cell to fly from, so their records go before the loop
        // that places cards over cells.
        _currentlyLaidCards.clear();
    }
    _largeBoard->removeAllDroppedCardsFromBoard();
    _smallBoard->removeAllDroppedCardsFromBoard();
    // The views must be placed before recallCards starts their flight, and the records are needed
    // for that, so the list is cleared only afterwards.
    for (const CardVO& laid : _currentlyLaidCards) {
        if (const auto card = _rackSection->getCardThatsBeenDropped(laid); card && laid.x != CardVO::OFF_BOARD) {
            sendHomeFromCell(*card, laid.x, laid.y);
        }
    }
    _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, false);
    _rackSection->recallCards(GamePageRackSection::Recall::OneByOne, _isZoomedIn ? CardSize::Large : CardSize::Small);
    _currentlyLaidCards.clear();
    checkMoveIsValid();
}

void GamePage::endDrags() {
    if (const auto card = std::exchange(_currentlyDraggingCard, nullptr)) {
        card->abandonDrag();
    }
    for (const auto& card : _rackSection->currentCards()) {
        card->abandonDrag();
    }
}

// Answers the Play button: it sends the move in a running game and shows the result again once the
// game is over.
void GamePage::validatePlay() {
    if (isInPlay()) {
        if (!mayMove()) {
            displayAlertMessage(Copy::IT_IS_NOT_YOUR_TURN);
            return;
        }
        // A stale move must not go while a joker swap waits for its answer, or after a card swap.
        if (_isAwaitingTurn || _activity == Activity::JokerSwapQuestion || _activity == Activity::SwapSent) {
            return;
        }
        // Forced, so that an illegal move states its reason even if that reason was held back
        // while the cards were laid.
        checkMoveIsValid(true);
        if (_currentMove.MoveWasLegal) {
            // Set before sending, since the turn update may arrive within sendMove and must find
            // the page already waiting.
            _isAwaitingTurn = true;
            dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
            sendMove(_currentMove);
        }
    } else if (isOver()) {
        displayEndOfGame();
    }
}

void GamePage::sendMove(MoveVO move) {
    // In pass-and-play the turn update arrives before this returns.
    dispatchEvent(GameUpdateEvent(GameUpdateEvent::TAKE_TURN, _gameStatus, std::move(move)));
}

MoveVO GamePage::newMove(std::string_view type) const {
    return MoveVO{.moveType = std::string(type), .userName = _playerName};
}

// Orders valid lines before invalid ones, then by their last card: lower on the board first, then
// further right. A line ending at column 2, row 5 comes before one ending at column 7, row 3. When
// both end in the same card, the vertical line leads. Two invalid lines count as equal, so the
// stable sort keeps their order and back() is read only on valid ones.
bool GamePage::sortMoveHandsForDrawingToBoard(const RackVO& a, const RackVO& b) {
    const bool aValid = a.RackHandFormed != TessaroRules::HAND_INVALID;
    const bool bValid = b.RackHandFormed != TessaroRules::HAND_INVALID;
    if (aValid != bValid) {
        return aValid;
    }
    if (!aValid) {
        return false;
    }
    const CardVO& aEnd = a.rackContents.back();
    const CardVO& bEnd = b.rackContents.back();
    if (aEnd.toString() == bEnd.toString()) {
        return a.RackType == RackVO::VERTICAL_PLAY && b.RackType != RackVO::VERTICAL_PLAY;
    }
    if (aEnd.y != bEnd.y) {
        return aEnd.y > bEnd.y;
    }
    return aEnd.x > bEnd.x;
}

void GamePage::checkMoveIsValid(bool force) {
    if (_activity != Activity::SwapMode) {
        _currentMove = TessaroRules::CheckMoveIsLegal(*_boardStatus, _currentlyLaidCards, false);
        _currentMove.userName = _playerName;
        _largeBoard->displayOutlines(Board::OUTLINE_CURRENT_MOVE_VALID);
        std::vector<RackVO> lines = _currentMove.racksCreated;
        std::ranges::stable_sort(lines, &GamePage::sortMoveHandsForDrawingToBoard);
        for (const RackVO& line : lines) {
            const bool valid = line.RackHandFormed != TessaroRules::HAND_INVALID;
            _largeBoard->displayOutlines(
                valid ? Board::OUTLINE_CURRENT_MOVE_VALID : Board::OUTLINE_CURRENT_MOVE_INVALID, &line);
        }
        // A legal move laid out of turn is outlined as valid, but Play stays dark until the player
        // may move.
        _footer->setButtonSelectedState(Footer::BUTTON_PLAY, _currentMove.MoveWasLegal && mayMove());
    }
    if (const auto alert = _currentAlertPanel.lock()) {
        alert->dismiss();
    }
    if (!_currentMove.MoveWasLegal) {
        // Locked again because dismiss may already have released the panel. If it still exists it
        // leaves at once and does not linger beside a new message.
        if (const auto alert = _currentAlertPanel.lock()) {
            alert->removeFromParent();
        }
        const bool breaksPlacement =
            std::ranges::find(PLACEMENT_MESSAGES, _currentMove.message) != PLACEMENT_MESSAGES.end();
        // An overlap is reported straight away; a break outside PLACEMENT_MESSAGES stays silent
        // until validatePlay forces the check.
        if (breaksPlacement || force) {
            displayAlertMessage(_currentMove.message);
        }
    }
}

void GamePage::confirmJoker(const CardEvent& event) {
    _activity = Activity::FreePlay;
    refreshRack();
    const auto joker = std::ranges::find_if(_currentlyLaidCards, isUnnamedJoker);
    // An event without a card leaves the joker unnamed on the board.
    if (joker != _currentlyLaidCards.end() && !event.cardVO.empty()) {
        _largeBoard->removeCardFromBoard(joker->x, joker->y);
        _smallBoard->removeCardFromBoard(joker->x, joker->y);
        // Edits the record in the list itself, so the check below judges the joker by its new
        // face. The boards drew the faceless record, so it is taken off and added again.
        joker->pips = event.cardVO.front().pips;
        joker->suit = event.cardVO.front().suit;
        _largeBoard->addCardToBoardFromVO(*joker);
        _smallBoard->addCardToBoardFromVO(*joker);
    }
    _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, !_currentlyLaidCards.empty());
    checkMoveIsValid();
}

void GamePage::cancelJoker() {
    _activity = Activity::FreePlay;
    refreshRack();
    const auto joker = std::ranges::find_if(_currentlyLaidCards, isUnnamedJoker);
    // The panel's card is the fallback for when no hidden view in the rack matches the record.
    std::shared_ptr<Card> card = _jokerPanel->currentCard();
    if (joker != _currentlyLaidCards.end()) {
        if (const auto hidden = _rackSection->getCardThatsBeenDropped(*joker)) {
            card = hidden;
        }
        if (card) {
            // It flies home from the cell that it was laid on.
            card->setSize(_isZoomedIn ? CardSize::Large : CardSize::Small);
            sendHomeFromCell(*card, joker->x, joker->y);
            card->setVisible(true);
        }
        _largeBoard->removeCardFromBoard(joker->x, joker->y);
        _smallBoard->removeCardFromBoard(joker->x, joker->y);
        // Comes last, since erasing invalidates the iterator that supplied the cell above.
        _currentlyLaidCards.erase(joker);
    }
    _rackSection->moveSpecificCardBackToRack(card);
    _footer->setButtonSelectedState(Footer::BUTTON_RECALL_CARDS, !_currentlyLaidCards.empty());
    checkMoveIsValid();
}

}  // namespace tessaro
