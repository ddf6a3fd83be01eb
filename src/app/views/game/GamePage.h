#pragma once

#include "app/views/TessaroPage.h"
#include "app/views/game/Board.h"
#include "platform/display/TouchEvent.h"
#include "tessaro/TessaroRules.h"
#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Bitmap;
}

namespace tessaro {

class AlertMessagePanel;
class AutoTextPanel;
class Card;
class CardDragEvent;
class CardEvent;
class ChatPanel;
class ChatUpdateEvent;
class ConfirmPanel;
class EndOfGamePanel;
class EndOfTurnPanel;
class GamePageFooterSection;
class GamePageHeaderSection;
class GamePageRackSection;
class HandsGuidePanel;
class HowToPlayPanel;
class ICardTextureFactory;
class ISlateTextureFactory;
class IUITextureFactory;
class JokerPanel;
class ScrollingPanel;
class SwapCardsPanel;

/// The screen of one game, online or pass-and-play: the board twice over (whole, and zoomed in), the header, the rack
/// in its footer, and the panels of a turn. The player builds a move on it, which the rules judge as it grows; the
/// page sends moves and hears turn updates through its mediator. It is one class, written in several files by topic.
class GamePage final : public TessaroPage {
public:
    /// What the player is busy with, which decides what the rack and the footer do.
    enum class Activity {
        FreePlay,
        /// A joker laid on an empty slate waits for its face.
        NamingJoker,
        /// A card dropped on a board joker, or a joker on a board card, waits for Okay or Cancel.
        JokerSwapQuestion,
        /// Cards dropped go to the swap panel.
        SwapMode,
        /// A card swap or a joker swap has gone, and the rack waits for the turn update.
        SwapSent,
    };

    /// The help panel that is open, if any.
    enum class Help { None, HandsGuide, HowToPlay };

    /// The board cell under a touch; (-1, -1) off the board.
    struct Cell {
        int x = CardVO::OFF_BOARD;
        int y = CardVO::OFF_BOARD;
    };

    /// The grid and the game are the current game's own, which the page reads and writes. The factories outlive it.
    GamePage(const ICardTextureFactory& cardFactory, const ISlateTextureFactory& slateFactory,
             const IUITextureFactory& uiFactory, double scaleFactor, int stageWidth, int stageHeight,
             std::shared_ptr<BoardGrid> boardStatus, std::shared_ptr<GameVO> game, std::string playerName,
             std::string playerRank, std::optional<MoveVO> lastMove = std::nullopt, bool is3GS = false,
             bool isTallScreen = false, int chatHeight = 0, bool isFacebookUser = false);

    void destroy() override;

    // Turn updates, from the mediator.

    void updateBoardOnTurnTaken(const std::shared_ptr<GameVO>& game, const std::optional<MoveVO>& move);
    /// A turn that no update will answer, as one that could not be sent, is the player's to make again.
    void turnFailed();
    void updateGameStatusWith(const GameVO& game);
    void updateChatOnBoard(const ChatUpdateEvent& chatEvent);
    /// Shows how a Facebook post went.
    void postComplete(bool success);

    void displayLastMove();
    void displayEndOfGame();
    void displayAlertMessage(std::string_view text);
    /// Places the last move on both boards.
    void updateBoardAfterEndOfTurnPanelIsDismissed();
    void dismissChatAndReattachBoards();

    [[nodiscard]] bool isZoomedIn() const { return _isZoomedIn; }
    void setIsZoomedIn(bool zoomedIn);

    // For those that check the page.

    [[nodiscard]] Activity activity() const { return _activity; }
    [[nodiscard]] Help help() const { return _help; }
    [[nodiscard]] const CardList& currentlyLaidCards() const { return _currentlyLaidCards; }
    [[nodiscard]] const MoveVO& currentMove() const { return _currentMove; }
    [[nodiscard]] const std::optional<MoveVO>& lastMove() const { return _lastMove; }
    /// The last move's panel waits for Okay before its cards are drawn.
    [[nodiscard]] bool lastMoveAwaitsPlacing() const { return _lastMoveAwaitsPlacing; }
    [[nodiscard]] const Board& smallBoard() const { return *_smallBoard; }
    [[nodiscard]] const Board& largeBoard() const { return *_largeBoard; }
    [[nodiscard]] const Board& boardShown() const { return *shownBoard(); }
    [[nodiscard]] const GamePageRackSection& rack() const { return *_rackSection; }

    /// The picture of the board that a shared post carries.
    [[nodiscard]] std::shared_ptr<platform::Bitmap> generateBoardImage() const;

    /// "Ace of Spades", "10 of Hearts".
    [[nodiscard]] static std::string formatCardAsString(const CardVO& card);
    /// "Anna's", "James'".
    [[nodiscard]] static std::string possessive(std::string_view name);
    /// Valid lines first, each from the lowest and rightmost end.
    [[nodiscard]] static bool sortMoveHandsForDrawingToBoard(const RackVO& a, const RackVO& b);

protected:
    [[nodiscard]] std::optional<platform::Point> getProportionalTouchCoordinates(const platform::Touch& touch) const;
    [[nodiscard]] Cell getSlateIndexTouch(const platform::Touch& touch) const;

private:
    /// The confirmation that is open; the hand-over names the player who is to take the device.
    enum class Question { None, Pass, Resign, JokerSwap, JokerForBoardCard, HandOver };

    // GamePage.cpp: building, arrival, zoom, alerts, chat, Back.
    void buildPanels(int chatHeight);
    void buildWaitingPanel();
    void showGameAtConstruction();
    void addedToStage() override;
    void listenToSections();
    void toggleBoardSize(const platform::TouchEvent& event);
    /// Moves an alert off the panels on show, whose buttons it would hide: above a panel, or below it where the
    /// header leaves no room.
    void makeWayForPanels(AlertMessagePanel& alert) const;
    void openChat();
    void sendChat(const ChatUpdateEvent& event);
    void goBackToHomeScreen();
    void addBelowFooter(const std::shared_ptr<platform::DisplayObject>& panel);
    [[nodiscard]] std::shared_ptr<Board> shownBoard() const { return _isZoomedIn ? _largeBoard : _smallBoard; }
    [[nodiscard]] bool isInPlay() const;
    [[nodiscard]] bool isOver() const;
    [[nodiscard]] bool isPassAndPlay() const;
    /// Whether the player on the device may make a move now.
    [[nodiscard]] bool mayMove() const;
    /// Blocks the rack, and gives it to a panel, as the state asks.
    void refreshRack();
    [[nodiscard]] bool isBusy() const;
    void play(std::string_view sound) const;

    // GamePageMoves.cpp: laying, picking up, naming and swapping jokers, judging and sending a play.
    void handleCardDroppedOnBoard(const CardDragEvent& event);
    void layCard(const std::shared_ptr<Card>& card, Cell cell, const platform::Touch& touch);
    void offerJokerSwap(const std::shared_ptr<Card>& card, Cell cell, const CardVO& boardCard);
    [[nodiscard]] bool qualifiesForJokerSwap(const Card& card, const CardVO& boardCard) const;
    void checkPickingCardUpFromBoard(const platform::TouchEvent& event);
    void pickUp(const CardVO& laid, const platform::Touch& touch);
    void recallAllCards();
    void validatePlay();
    void checkMoveIsValid(bool force = false);
    void confirmJoker(const CardEvent& event);
    void cancelJoker();
    void confirmSwapJokerMove(bool forBoardCard);
    void cancelSwapJokerMove();
    /// Sends a rack card home from the middle of a cell of the board shown.
    void sendHomeFromCell(Card& card, int column, int row);
    void endDrags();
    void sendMove(MoveVO move);
    [[nodiscard]] MoveVO newMove(std::string_view type = {}) const;

    // GamePageActions.cpp: the footer's other buttons, the swap panel, confirmations, end of game and sharing.
    /// Opens that help panel, closing the other, or closes it when it is open.
    void toggleHelpPanel(Help help);
    /// That panel has begun to go.
    void closeHelpPanel(Help help);
    [[nodiscard]] std::shared_ptr<ScrollingPanel> helpPanel(Help help) const;
    void toggleSwapCards();
    void askToResign();
    void askToPass();
    void ask(Question kind, std::string_view text, bool okayOnly = false);
    void closeQuestion();
    void answerQuestion();
    void confirmSwapCards(const CardEvent& event);
    void cancelSwapCards();
    void swapCardCancelSingleCardByVO(const CardEvent& event);
    void shareStatusToFacebook();

    // GamePageTurns.cpp: turn updates, the last move and the hand-over.
    void applyLastMoveToBoard();
    void placeLastMove(Board::Animation animation);
    void dismissLastMove();
    void placeLastMoveAtOnceIfPending();
    void closePanelsForUpdate(const GameVO& update);
    [[nodiscard]] bool isJokerSwap(const std::optional<MoveVO>& move) const;
    [[nodiscard]] std::string mover(const MoveVO& move) const;
    [[nodiscard]] std::string turnLine() const;

    const ICardTextureFactory& _cardFactory;
    const IUITextureFactory& _uiFactory;
    std::shared_ptr<BoardGrid> _boardStatus;
    std::shared_ptr<GameVO> _gameStatus;
    std::string _playerName;
    bool _is3GS;
    bool _isFacebookUser;

    std::optional<MoveVO> _lastMove;
    /// The last move is shown, and waits for Okay before its cards are placed.
    bool _lastMoveAwaitsPlacing = false;
    MoveVO _currentMove;
    CardList _currentlyLaidCards;
    /// A laid card that the player has picked up again.
    std::shared_ptr<Card> _currentlyDraggingCard;
    bool _gameIsInPrep;
    bool _isZoomedIn = false;
    /// A play has gone, and Play does nothing until the turn update.
    bool _isAwaitingTurn = false;
    Activity _activity = Activity::FreePlay;
    Help _help = Help::None;
    Question _questionKind = Question::None;

    std::shared_ptr<GamePageHeaderSection> _header;
    std::shared_ptr<GamePageRackSection> _rackSection;
    std::shared_ptr<GamePageFooterSection> _footer;
    std::shared_ptr<Board> _smallBoard;
    std::shared_ptr<Board> _largeBoard;
    std::shared_ptr<EndOfTurnPanel> _endOfTurnPanel;
    std::shared_ptr<SwapCardsPanel> _swapCardPanel;
    std::shared_ptr<JokerPanel> _jokerPanel;
    std::shared_ptr<HandsGuidePanel> _handsGuidePanel;
    std::shared_ptr<HowToPlayPanel> _helpGamePanel;
    std::shared_ptr<AutoTextPanel> _cancelGamePanel;
    std::shared_ptr<AutoTextPanel> _postCompletePanel;
    std::shared_ptr<ChatPanel> _chatPanel;
    std::shared_ptr<EndOfGamePanel> _endGamePanel;
    std::shared_ptr<ConfirmPanel> _question;
    /// An alert disposes itself when it has gone.
    std::weak_ptr<AlertMessagePanel> _currentAlertPanel;
};

}  // namespace tessaro
