/*
 * Carries the game page from one turn to the next. An update closes the panels it overtakes, is
 * merged into _gameStatus and brings the rack home; its move then goes to displayLastMove, which
 * describes it in the end-of-turn panel. The player's own move is drawn on both boards at once,
 * while another's waits, marked by _lastMoveAwaitsPlacing, until Okay is tapped or the next update
 * places it. Applying a move records its cards and clears their spaces, and placeLastMove draws
 * them, so applying comes first.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/views/game/ChatPanel.h"
#include "app/views/game/EndOfTurnPanel.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageFooterSection.h"
#include "app/views/game/GamePageHeaderSection.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/ConfirmPanel.h"
#include "app/vos/GameUpdateMerge.h"
#include "platform/runtime/Numbers.h"

namespace tessaro {

using Copy = TessaroCopyConstants;
using Footer = GamePageFooterSection;

namespace {

constexpr const char* SOUND_TURN_TAKEN = "SFX_GameStart";
constexpr const char* SOUND_GAME_OVER = "SFX_Applause";

}  // namespace

// A name that ends in a small s takes the apostrophe alone: "James" gives "James'", and "Anna"
// gives "Anna's". The test for an empty name comes first because back() on an empty string is
// undefined.
std::string GamePage::possessive(std::string_view name) {
    return std::string(name) + (!name.empty() && name.back() == 's' ? "'" : "'s");
}

void GamePage::showGameAtConstruction() {
    if (isPassAndPlay() && !_lastMove) {
        const std::string& first = _gameStatus->isMyTurn ? _playerName : _gameStatus->opponentName;
        ask(Question::HandOver,
            std::string(Copy::PASS_AND_PLAY_START_MESSAGE_PRE_NAME) + " " + possessive(first) + " " +
                Copy::PASS_AND_PLAY_START_MESSAGE_POST_NAME,
            true);
    }
    if (isInPlay() || (isOver() && !_gameStatus->hasSeenEndOfGame)) {
        // Applying takes the card in the space off both boards. For a joker swap that would leave
        // a gap while the panel waits for Okay, so displayLastMove or the dismissal applies it
        // just before the new card is drawn.
        if (!isJokerSwap(_lastMove)) {
            applyLastMoveToBoard();
        }
        displayLastMove();
    }
}

bool GamePage::isJokerSwap(const std::optional<MoveVO>& move) const {
    return move && (move->moveType == MoveVO::SWAP_JOKER || move->moveType == MoveVO::SWAP_JOKER_FOR_CARD_ON_BOARD);
}

void GamePage::turnFailed() {
    if (_activity == Activity::SwapSent) {
        // The swapped cards, or the joker, go back to the rack.
        _activity = Activity::FreePlay;
        recallAllCards();
    }
    // The cards of a play stay where they lie, for Play to send them again.
    _isAwaitingTurn = false;
    refreshRack();
}

// An update without a gameID counts as this game's. A null one, or one for another game, returns
// before the loading event and changes nothing.
void GamePage::updateBoardOnTurnTaken(const std::shared_ptr<GameVO>& game, const std::optional<MoveVO>& move) {
    // A late report on a game that the player has left.
    if (!game || (!game->gameID.empty() && game->gameID != _gameStatus->gameID)) {
        return;
    }
    dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    // Read from the update, because _gameStatus still holds the previous turn here. In pass and
    // play either player's turn counts.
    const bool mayMoveNext =
        (game->isMyTurn || isPassAndPlay()) && game->gameState == TessaroGameConstants::GAMESTATE_PLAYING;
    _footer->setButtonSelectedState(Footer::BUTTON_SWAP_CARDS, mayMoveNext);
    _footer->setButtonSelectedState(Footer::BUTTON_PASS, mayMoveNext);
    closePanelsForUpdate(*game);
    _isAwaitingTurn = false;
    // A move whose Okay was never tapped is drawn before the next one takes its place.
    placeLastMoveAtOnceIfPending();
    updateGameStatusWith(*game);

    const GameVO& status = *_gameStatus;
    // Runs on the first update after the preparation and clears the flag, so that later updates
    // only refresh the scores, the time and the turn.
    if (_gameIsInPrep) {
        if (_chatPanel) {
            _chatPanel->updateName(game->opponentName);
        }
        _header->initialiseHeaderValues(status.gameMode, status.playersScore, status.opponentName, status.opponentRank,
                                        status.opponentScore, status.isMyTurn,
                                        GamePageHeaderSection::TimeLeft(status.timeRemainingThisTurn));
        _cancelGamePanel->removeFromParent();
        _gameIsInPrep = false;
    }
    _header->updateScores(status.playersScore, status.opponentScore);
    _header->updateTime(GamePageHeaderSection::TimeLeft(status.timeRemainingThisTurn));
    _header->updateHeader(status.isMyTurn);
    if (isOver()) {
        _header->stopClock();
    }
    _handsGuidePanel->setCardRemainingCount(game->cardsLeftInBag);

    if (isOver() && _activity == Activity::SwapMode) {
        cancelSwapCards();
    }
    if (_activity == Activity::SwapSent) {
        _activity = Activity::FreePlay;
    }
    recallAllCards();
    // Pass and play gives an empty list, not a missing one: a missing list would leave the last
    // player's cards in view while the device changes hands. dismissLastMove shows the next
    // player's cards.
    _rackSection->setCardsOnRack(isPassAndPlay() ? std::optional<CardList>(CardList{}) : status.playersRack);
    refreshRack();
    if (_isZoomedIn) {
        setIsZoomedIn(false);
    }
    if (isOver()) {
        play(SOUND_GAME_OVER);
    }

    if (isOver() && status.hasSeenEndOfGame) {
        _lastMove = move;
        if (!isJokerSwap(_lastMove)) {
            applyLastMoveToBoard();
        }
        // The final board shows the final move at once.
        _endOfTurnPanel->removeFromParent();
        // With None, placeLastMove does not open the end-of-game display itself, so the call below
        // is the only one.
        placeLastMove(Board::Animation::None);
        displayEndOfGame();
    } else if (move) {
        _lastMove = move;
        play(SOUND_TURN_TAKEN);
        if (!isJokerSwap(_lastMove)) {
            applyLastMoveToBoard();
        }
        displayLastMove();
    } else {
        play(SOUND_TURN_TAKEN);
        // Without a move there is no panel to wait for, and _lastMove keeps its value.
        // placeLastMove draws that move again or, if there is none, the cards of cardsOnBoard.
        updateBoardAfterEndOfTurnPanelIsDismissed();
    }
}

// Runs before the merge, so the game's state has to come from the update. Drags end first, then
// the joker panel closes, then a question that the update has overtaken. A resign question
// survives an ordinary turn of a game against a remote opponent, since the player may still want
// to resign; other kinds, such as HandOver, stay open.
void GamePage::closePanelsForUpdate(const GameVO& update) {
    endDrags();
    if (_activity == Activity::NamingJoker) {
        cancelJoker();
        _jokerPanel->dismiss();
    }
    const bool closesResign = isPassAndPlay() || update.gameState == TessaroGameConstants::GAMESTATE_OVER;
    if (_questionKind == Question::JokerSwap || _questionKind == Question::JokerForBoardCard) {
        closeQuestion();
        _activity = Activity::FreePlay;
    } else if (_questionKind == Question::Pass || (_questionKind == Question::Resign && closesResign)) {
        closeQuestion();
    }
}

void GamePage::updateGameStatusWith(const GameVO& game) {
    GameUpdateMerge::intoGameStatus(*_gameStatus, game);
}

void GamePage::applyLastMoveToBoard() {
    if (!_lastMove) {
        return;
    }
    for (const CardVO& card : orEmpty(_lastMove->cardsUsed)) {
        // The test guards the index below, which takes the row first: a card at x 3, y 7 goes to
        // [7][3]. Cards that are not on the grid are skipped.
        if (TessaroRules::isOnGrid(card.x, card.y)) {
            (*_boardStatus)[card.y][card.x].cardInSpace = card;
            _largeBoard->removeCardFromBoard(card.x, card.y);
            _smallBoard->removeCardFromBoard(card.x, card.y);
        }
    }
}

std::string GamePage::mover(const MoveVO& move) const {
    return mayMove() ? move.userName : std::string(Copy::END_TURN_PLAYER_YOU);
}

// Reads whose turn it is from _gameStatus, so an update must be merged before this is called.
std::string GamePage::turnLine() const {
    const std::string whose =
        _gameStatus->isMyTurn ? std::string(Copy::END_TURN_PLAYER_YOUR) : possessive(_gameStatus->opponentName);
    return std::string(Copy::END_TURN_IT_IS_NOW_X_TURN_BEFORE_NAME) + " " + whose +
           Copy::END_TURN_IT_IS_NOW_X_TURN_AFTER_NAME;
}

// Does nothing without a move or with an empty moveType. Otherwise it fills the panel and then
// either draws the move or leaves it pending.
void GamePage::displayLastMove() {
    if (!_lastMove || _lastMove->moveType.empty()) {
        return;
    }
    const MoveVO& move = *_lastMove;
    const std::string& type = move.moveType;
    const GameVO& game = *_gameStatus;
    std::string top;
    std::string bottom;
    std::vector<HandVO> hands;
    if (type == MoveVO::RESIGN) {
        // The same test as the end-of-game panel's, so that both name the same player.
        std::string resigner;
        if (isPassAndPlay()) {
            // After a resignation the player whose turn the status shows is the one named as
            // resigning.
            resigner = game.isMyTurn ? _playerName : game.opponentName;
        } else {
            resigner = move.userName == game.opponentName ? move.userName : std::string(Copy::END_TURN_PLAYER_YOU);
        }
        top = resigner + Copy::END_TURN_RESIGNED;
        bottom = Copy::GAME_OVER_PANEL_HEADER;
    } else if (type == MoveVO::PLAY) {
        top = mover(move) + " " + Copy::END_TURN_PLAYED_CARDS;
        hands = move.handsPlayed;
        bottom = mover(move) + " scored " + platform::formatNumber(move.score) + " points";
    } else if (type == MoveVO::SWAP_CARDS) {
        top = mover(move) + " swapped " + platform::formatNumber(static_cast<double>(orEmpty(move.cardsUsed).size())) +
              " cards";
        bottom = turnLine();
    } else if (type == MoveVO::PASS || type == MoveVO::SKIP) {
        // END_TURN_PLAYER_HAVE gets no name before it, so it has to bring its own subject.
        top = mayMove() ? move.userName + " " + Copy::END_TURN_PLAYER_HAS : std::string(Copy::END_TURN_PLAYER_HAVE);
        top += type == MoveVO::PASS ? " passed " : " skipped ";
        top += "a turn";
        // turnLine would use END_TURN_PLAYER_YOUR on one of the two turns, which names nobody when
        // two players share the device.
        if (isPassAndPlay()) {
            bottom = std::string(Copy::END_TURN_IT_IS_NOW_X_TURN_BEFORE_NAME) + " " +
                     possessive(game.isMyTurn ? _playerName : game.opponentName) + " turn";
        } else {
            bottom = turnLine();
        }
    } else if (isJokerSwap(_lastMove)) {
        top = Copy::END_TURN_A_JOKER_WAS_SWAPPED;
        bottom = turnLine();
    }
    _endOfTurnPanel->setTopText(top);
    _endOfTurnPanel->setHandsData(std::move(hands));
    _endOfTurnPanel->setBottomText(bottom);
    addChild(_endOfTurnPanel);
    _endOfTurnPanel->addEventListener(EndOfTurnPanel::OKAY, this, &GamePage::dismissLastMove);
    refreshRack();
    if (!mayMove()) {
        // The player's own move: it is on the board at once.
        if (isJokerSwap(_lastMove)) {
            // The callers held this back for a joker swap. It has to happen before the new card is
            // drawn in the same space.
            applyLastMoveToBoard();
        }
        // FlyIn does not make these cards fly, since placeLastMove also asks for mayMove().
        placeLastMove(Board::Animation::FlyIn);
    } else {
        // dismissLastMove draws the move when Okay is tapped, and the next update draws it if that
        // tap has not come.
        _lastMoveAwaitsPlacing = true;
    }
}

void GamePage::dismissLastMove() {
    // displayLastMove adds the listener each time it shows the panel, so it is taken off each time
    // too.
    _endOfTurnPanel->removeEventListener(EndOfTurnPanel::OKAY, this, &GamePage::dismissLastMove);
    if (isPassAndPlay()) {
        _rackSection->setCardsOnRack(_gameStatus->isMyTurn ? _gameStatus->playersRack : _gameStatus->opponentRack);
    }
    refreshRack();
    if (mayMove()) {
        if (isJokerSwap(_lastMove)) {
            applyLastMoveToBoard();
        }
        updateBoardAfterEndOfTurnPanelIsDismissed();
    } else if (isOver() && !_gameStatus->hasSeenEndOfGame) {
        displayEndOfGame();
    }
}

void GamePage::placeLastMoveAtOnceIfPending() {
    // The exchange reads and clears the flag in one step, so a second call does nothing.
    if (!std::exchange(_lastMoveAwaitsPlacing, false)) {
        return;
    }
    // Without this, a later tap on Okay would handle a move that is already on the board.
    _endOfTurnPanel->removeEventListener(EndOfTurnPanel::OKAY, this, &GamePage::dismissLastMove);
    if (isJokerSwap(_lastMove)) {
        applyLastMoveToBoard();
    }
    placeLastMove(Board::Animation::None);
}

void GamePage::updateBoardAfterEndOfTurnPanelIsDismissed() {
    placeLastMove(Board::Animation::FlyIn);
}

// Draws the last move on both boards, and opens the end-of-game display when the game has ended on
// this player's turn and FlyIn was asked for. Without a last move it draws cardsOnBoard instead.
void GamePage::placeLastMove(Board::Animation animation) {
    _lastMoveAwaitsPlacing = false;
    const bool endsOnMyTurn = isOver() && _gameStatus->isMyTurn;
    if (!_lastMove) {
        if (!_gameStatus->cardsOnBoard.empty()) {
            _largeBoard->setCardsOnBoard(_gameStatus->cardsOnBoard, Board::Kind::Fixed);
            _smallBoard->setCardsOnBoard(_gameStatus->cardsOnBoard, Board::Kind::Fixed);
        }
        return;
    }
    const CardList& cards = orEmpty(_lastMove->cardsUsed);
    // A move without cards, such as a pass, starts no drawing whose completion could open the
    // end-of-game display, so it is opened here.
    if (cards.empty()) {
        if (endsOnMyTurn && animation == Board::Animation::FlyIn) {
            displayEndOfGame();
        }
        return;
    }
    RackVO line;
    line.rackContents = cards;
    // Equal x at both ends means a column: cards from (4,2) to (4,5) are vertical, and from (2,7)
    // to (5,7) horizontal. A single card counts as vertical.
    line.RackType = cards.front().x == cards.back().x ? RackVO::VERTICAL_PLAY : RackVO::HORIZONTAL_PLAY;
    // Cards that were only swapped have no place on the board to outline.
    if (cards.front().x != CardVO::OFF_BOARD) {
        _largeBoard->displayOutlines(Board::OUTLINE_LAST_MOVE, &line);
    }
    const bool flies = animation == Board::Animation::FlyIn && mayMove() && !isJokerSwap(_lastMove);
    const Board::Animation shown = flies ? Board::Animation::FlyIn : Board::Animation::None;
    _largeBoard->setCardsOnBoard(cards, Board::Kind::Fixed, shown);
    std::function<void()> completion;
    if (endsOnMyTurn && animation == Board::Animation::FlyIn) {
        completion = [this] { displayEndOfGame(); };
    }
    // Only this board gets the completion; giving it to both could open the end-of-game display
    // twice.
    _smallBoard->setCardsOnBoard(cards, Board::Kind::Fixed, shown, std::move(completion));
}

}  // namespace tessaro
