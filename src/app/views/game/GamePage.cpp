/*
 * Runs the screen on which a game is played, tying header, footer, rack, boards and panels to one
 * shared game state. The constructor builds the parts, and `addedToStage` puts the board, header
 * and footer on the page and connects their events to the handlers. Two boards show the same grid
 * at different zooms, and zooming swaps which one is a child, at the bottom of the stack. What the
 * rack accepts is derived from the game state, the open help panel and the current activity, so
 * `refreshRack` has to follow a change to one of them. Requests such as cancelling, chatting or
 * leaving go out as events, and `destroy` disposes of the parts whether or not they are on the
 * page.
 */
#include "app/views/game/GamePage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ButtonEvent.h"
#include "app/events/CardDragEvent.h"
#include "app/events/CardEvent.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/factories/ICardTextureFactory.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/views/game/AlertMessagePanel.h"
#include "app/views/game/Card.h"
#include "app/views/game/ChatPanel.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/EndOfTurnPanel.h"
#include "app/views/game/GamePageFooterSection.h"
#include "app/views/game/GamePageHeaderSection.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/HowToPlayPanel.h"
#include "app/views/game/JokerPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/ConfirmPanel.h"
#include "platform/display/Stage.h"
#include "platform/runtime/SoundPlayer.h"

#include <algorithm>

namespace tessaro {

using namespace std::chrono_literals;
using Copy = TessaroCopyConstants;
using Footer = GamePageFooterSection;

namespace {

/// The waiting and post-result panels' buttons, in design pixels.
constexpr double PANEL_BUTTON_WIDTH = 250;
constexpr double PANEL_BUTTON_HEIGHT = 75;

/// A double tap has ended its gesture before the boards change places.
constexpr platform::Milliseconds ZOOM_DELAY = 10ms;
constexpr platform::Milliseconds ALERT_LIFE = 5s;
/// Between an alert and the panel that it makes way for, in design pixels.
constexpr double ALERT_GAP = 10;

/// What a panel draws, its box and its row of buttons, in its parent's coordinates.
platform::Rectangle extentOf(const BasePanel& panel) {
    // Box and buttons are brought into the same coordinates before they are united, because
    // buttons may reach beyond the box. The panel must have a parent, as it is dereferenced for
    // each button.
    platform::Rectangle extent = panel.transform().map(panel.activeArea());
    for (const auto& button : panel.buttons()) {
        extent = extent.united(button->boundsIn(*panel.parent()));
    }
    return extent;
}

}  // namespace

// Neither `boardStatus` nor `game` may be null, since both are dereferenced here. `_gameIsInPrep`
// reads `_gameStatus`, so that member has to be declared before it. The order of the body matters
// too: the footer takes the rack section, the boards take the heights of header and footer, and
// the panels take those heights again.
GamePage::GamePage(const ICardTextureFactory& cardFactory, const ISlateTextureFactory& slateFactory,
                   const IUITextureFactory& uiFactory, double scaleFactor, int stageWidth, int stageHeight,
                   std::shared_ptr<BoardGrid> boardStatus, std::shared_ptr<GameVO> game, std::string playerName,
                   std::string playerRank, std::optional<MoveVO> lastMove, bool is3GS, bool isTallScreen,
                   int chatHeight, bool isFacebookUser)
    : TessaroPage(scaleFactor, stageWidth, stageHeight),
      _cardFactory(cardFactory),
      _uiFactory(uiFactory),
      _boardStatus(std::move(boardStatus)),
      _gameStatus(std::move(game)),
      _playerName(std::move(playerName)),
      _is3GS(is3GS),
      _isFacebookUser(isFacebookUser),
      _currentMove(newMove()),
      _gameIsInPrep(_gameStatus->gameState == TessaroGameConstants::GAMESTATE_PREPARING) {
    const GameVO& status = *_gameStatus;
    _header = std::make_shared<GamePageHeaderSection>(
        scaleFactor, stageWidth, _playerName, playerRank, status.chatAllowed,
        GamePageHeaderSection::TimeLeft(status.timeRemainingThisTurn), uiFactory, is3GS);
    if (_gameIsInPrep) {
        _header->initialiseGamePrepHeaderValues();
    } else {
        _header->initialiseHeaderValues(status.gameMode, status.playersScore, status.opponentName, status.opponentRank,
                                        status.opponentScore, status.isMyTurn,
                                        GamePageHeaderSection::TimeLeft(status.timeRemainingThisTurn));
    }
    // Comes after the calls that hand the header the time left, so that a finished game does not
    // go on counting.
    if (isOver()) {
        _header->stopClock();
    }

    _rackSection = std::make_shared<GamePageRackSection>(scaleFactor, cardFactory, uiFactory);
    // In pass-and-play the rack starts without cards, because the hand-over gives them to the
    // player whose turn it is.
    if (!isPassAndPlay()) {
        _rackSection->setCardsOnRack(status.playersRack);
    }
    _footer = std::make_shared<Footer>(scaleFactor, stageWidth, stageHeight, uiFactory, _rackSection, isTallScreen);
    refreshRack();

    // The boards get what lies between header and footer. With a stage 960 high, a header of 80
    // and a footer of 120, the small board is 760 high; the large one loses its border from both
    // width and height.
    const int boardsTop = static_cast<int>(_header->height());
    const int footerHeight = _footer->visualHeight();
    const int largeBorder = static_cast<int>(Board::LARGE_BOARD_X_BORDER * scaleFactor);
    _smallBoard = std::make_shared<Board>(scaleFactor, slateFactory, stageWidth, stageHeight - boardsTop - footerHeight,
                                          Board::Zoom::Small, *_boardStatus, cardFactory, is3GS,
                                          isTallScreen ? 0 : _footer->cardOverlaySpace(), uiFactory);
    _largeBoard = std::make_shared<Board>(scaleFactor, slateFactory, stageWidth - largeBorder,
                                          stageHeight - largeBorder - boardsTop - footerHeight, Board::Zoom::Large,
                                          *_boardStatus, cardFactory, is3GS, _footer->cardOverlaySpace(), uiFactory);
    // Both are placed now, because `setIsZoomedIn` swaps them without moving them.
    for (const auto& board : {_smallBoard, _largeBoard}) {
        board->setY(boardsTop);
    }

    buildPanels(chatHeight);
    _lastMove = std::move(lastMove);
    // Added ahead of header and footer, which `addedToStage` appends later and so draws over it;
    // the board goes beneath it at index 0.
    if (_gameIsInPrep) {
        addChild(_cancelGamePanel);
    }
    if (isInPlay()) {
        _footer->setButtonSelectedState(Footer::BUTTON_SWAP_CARDS, mayMove());
        _footer->setButtonSelectedState(Footer::BUTTON_PASS, mayMove());
    }
    showGameAtConstruction();
}

void GamePage::buildPanels(int chatHeight) {
    const double scale = scaleFactor();
    const int width = stageWidth();
    const int height = stageHeight();
    _endOfTurnPanel = std::make_shared<EndOfTurnPanel>(scale, width, height, _uiFactory, _cardFactory, _is3GS);

    _swapCardPanel = std::make_shared<SwapCardsPanel>(scale, width, height, _uiFactory, _cardFactory, _is3GS);
    _swapCardPanel->addEventListener(SwapCardsPanel::CANCEL_SWAP_CARDS, this, &GamePage::cancelSwapCards);
    _swapCardPanel->addEventListener(SwapCardsPanel::CONFIRM_SWAP_CARDS, this, &GamePage::confirmSwapCards);
    _swapCardPanel->addEventListener(SwapCardsPanel::RETURN_CARD_BY_VO, this, &GamePage::swapCardCancelSingleCardByVO);

    _jokerPanel = std::make_shared<JokerPanel>(scale, width, height, _cardFactory, _uiFactory, _is3GS);
    _jokerPanel->addEventListener(JokerPanel::SELECT_JOKER, this, &GamePage::confirmJoker);
    _jokerPanel->addEventListener(JokerPanel::CANCEL_JOKER, this, &GamePage::cancelJoker);

    // The two help panels are given a stage that ends where the footer begins, so the footer's
    // buttons stay clear of them. A stage of 960 with a footer of 120 gives them 840.
    const int underFooter = height - _footer->visualHeight();
    _handsGuidePanel = std::make_shared<HandsGuidePanel>(scale, width, underFooter, _uiFactory, _is3GS, _cardFactory,
                                                         HandsGuidePanel::Counter::Shown);
    // A negative count is shown as 0.
    _handsGuidePanel->setCardRemainingCount(std::max(_gameStatus->cardsLeftInBag, 0));
    _handsGuidePanel->addEventListener(HandsGuidePanel::CLOSE, this, [this] { closeHelpPanel(Help::HandsGuide); });
    _helpGamePanel = std::make_shared<HowToPlayPanel>(scale, width, underFooter, _uiFactory, _is3GS);
    _helpGamePanel->addEventListener(HowToPlayPanel::CLOSE, this, [this] { closeHelpPanel(Help::HowToPlay); });

    // Without chat `_chatPanel` stays null, so the methods that use it test it first.
    if (_gameStatus->chatAllowed) {
        _chatPanel = std::make_shared<ChatPanel>(scale, width, chatHeight, static_cast<int>(_header->height()),
                                                 _uiFactory, _gameStatus->opponentName);
        _chatPanel->addEventListener(ChatPanel::CLOSE_CHAT, this, &GamePage::dismissChatAndReattachBoards);
        _chatPanel->addEventListener(ChatUpdateEvent::SEND_MESSAGE, this, &GamePage::sendChat);
    }

    buildWaitingPanel();
    _postCompletePanel = std::make_shared<AutoTextPanel>(scale, width, height, _uiFactory, _is3GS);
    _postCompletePanel->addDismissButton(Copy::BUTTON_TEXT_OKAY, PANEL_BUTTON_WIDTH, PANEL_BUTTON_HEIGHT);
}

void GamePage::buildWaitingPanel() {
    _cancelGamePanel = std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), _uiFactory, _is3GS);
    _cancelGamePanel->addButton(Copy::CANCEL_GAME_BUTTON, PANEL_BUTTON_WIDTH, PANEL_BUTTON_HEIGHT)
        ->addEventListener(ButtonEvent::BUTTON_CLICKED, this,
                           [this] { dispatchEvent(GameUpdateEvent(GameUpdateEvent::CANCEL_GAME, _gameStatus)); });
    // Only a friendly game can be left waiting from this panel; in other modes its one button
    // cancels the game.
    if (_gameStatus->gameMode == TessaroGameConstants::FRIENDLY_GAME) {
        _cancelGamePanel->addButton(Copy::BACK_TO_MENU, PANEL_BUTTON_WIDTH, PANEL_BUTTON_HEIGHT)
            ->addEventListener(ButtonEvent::BUTTON_CLICKED, this, &GamePage::goBackToHomeScreen);
    }
    _cancelGamePanel->setText(Copy::CANCEL_PANEL_WAITING_FOR_PLAYER);
}

void GamePage::addedToStage() {
    dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::COMPLETE));
    // The board goes in first, so that the header and footer appended next lie over it.
    setIsZoomedIn(false);
    addChild(_header);
    addChild(_footer);
    listenToSections();
    // A finished game whose end has been seen before goes straight to its result.
    if (isOver() && _gameStatus->hasSeenEndOfGame) {
        displayEndOfGame();
    }
}

void GamePage::listenToSections() {
    _header->addEventListener(GamePageHeaderSection::HEADER_BACK_BUTTON_CLICKED, this, &GamePage::goBackToHomeScreen);
    _header->addEventListener(GamePageHeaderSection::HEADER_CHAT_BUTTON_CLICKED, this, &GamePage::openChat);
    _footer->addEventListener(Footer::BUTTON_HANDS_GUIDE, this, [this] { toggleHelpPanel(Help::HandsGuide); });
    _footer->addEventListener(Footer::BUTTON_HELP, this, [this] { toggleHelpPanel(Help::HowToPlay); });
    // These handlers take no argument, so a table can pair them with their actions. The two help
    // buttons above must say which panel they mean and therefore use lambdas.
    const struct {
        Footer::Action action;
        void (GamePage::*handler)();
    } footerActions[] = {
        {Footer::BUTTON_SWAP_CARDS, &GamePage::toggleSwapCards},
        {Footer::BUTTON_RESIGN, &GamePage::askToResign},
        {Footer::BUTTON_PASS, &GamePage::askToPass},
        {Footer::BUTTON_RECALL_CARDS, &GamePage::recallAllCards},
        {Footer::BUTTON_PLAY, &GamePage::validatePlay},
    };
    for (const auto& [action, handler] : footerActions) {
        _footer->addEventListener(action, this, handler);
    }
    addEventListener(CardDragEvent::STOPPED_DRAGGING, this, &GamePage::handleCardDroppedOnBoard);
    addEventListener(platform::TouchEvent::TOUCH, this, &GamePage::checkPickingCardUpFromBoard);
}

// Keeps exactly one of the two boards on the page. The double-tap listener moves along with the
// child, so the hidden board cannot trigger a swap, and index 0 keeps the shown one under header,
// footer and panels.
void GamePage::setIsZoomedIn(bool zoomedIn) {
    _isZoomedIn = zoomedIn;
    _rackSection->setBoardCurrentlyZoomedIn(zoomedIn);
    const auto& shown = zoomedIn ? _largeBoard : _smallBoard;
    const auto& hidden = zoomedIn ? _smallBoard : _largeBoard;
    removeChild(hidden);
    addChildAt(shown, 0);
    hidden->removeEventListener(Board::DOUBLE_TAP, this, &GamePage::toggleBoardSize);
    shown->addEventListener(Board::DOUBLE_TAP, this, &GamePage::toggleBoardSize);
}

void GamePage::toggleBoardSize(const platform::TouchEvent& event) {
    if (_gameIsInPrep) {
        return;
    }
    event.stopImmediatePropagation();
    // Scrolls the board that is still hidden, so that the tapped place is in view once it appears.
    // The position is a fraction because the boards differ in size; without one, the hidden board
    // keeps its scroll.
    if (const auto fraction = getProportionalTouchCoordinates(event.touch)) {
        (_isZoomedIn ? _smallBoard : _largeBoard)->scrollTo(fraction->x, fraction->y);
    }
    // `_isZoomedIn` is read when the delay ends, not at the tap.
    after(ZOOM_DELAY, [this] { setIsZoomedIn(!_isZoomedIn); });
}

void GamePage::displayAlertMessage(std::string_view text) {
    const auto alert =
        std::make_shared<AlertMessagePanel>(scaleFactor(), stageWidth(), stageHeight(), _uiFactory, _is3GS);
    alert->setText(text);
    alert->setAlignment(AlertMessagePanel::BOTTOM);
    // Lifts the alert above the footer by half a card's height: a footer of 120 and cards 80 high
    // give a padding of 160.
    alert->setAlignmentPadding(static_cast<int>(_footer->visualHeight() + _rackSection->cardBounds().height / 2));
    // Needs the text and alignment set, since it works from the alert's box, and runs before the
    // alert becomes a child, so the alert is not compared with itself.
    makeWayForPanels(*alert);
    addChild(alert);
    alert->fadeInAndDieIn(ALERT_LIFE);
    // A notice that covers a panel's buttons must not keep them from the finger.
    alert->setTouchable(false);
    // Held weakly: once the alert has died, `destroy` gets null from it and skips it.
    _currentAlertPanel = alert;
}

// Moves the alert off panels whose buttons can be pressed. The children are taken from the bottom
// of the stack up, and the alert's box is read afresh for each one, so a later panel is tested
// against the place an earlier one gave it. The boxes compare correctly only while the alert's own
// coordinates match the page's.
void GamePage::makeWayForPanels(AlertMessagePanel& alert) const {
    const double gap = ALERT_GAP * scaleFactor();
    for (const auto& child : children()) {
        const auto panel = std::dynamic_pointer_cast<BasePanel>(child);
        // One that is going, or another alert, may be covered.
        if (!panel || !panel->visible() || !panel->touchable() || panel->buttons().empty()) {
            continue;
        }
        const platform::Rectangle extent = extentOf(*panel);
        const platform::Rectangle box = alert.activeArea();
        if (!box.intersects(extent)) {
            continue;
        }
        // Above the panel is preferred, unless that would run into the header. With a gap of 10,
        // an alert 100 high and a header of 80, a panel starting at 400 puts the alert at 290; one
        // starting at 150 would give 40, so the alert goes below the panel instead.
        const double above = extent.y - gap - box.height;
        alert.setAlignment(AlertMessagePanel::TOP);
        alert.setAlignmentPadding(static_cast<int>(above >= _header->height() ? above : extent.bottom() + gap));
    }
}

void GamePage::openChat() {
    if (!_chatPanel) {
        return;
    }
    // The board leaves the page, while header and footer are only hidden. The footer therefore
    // keeps its place in the stack, which `addBelowFooter` looks up.
    removeChild(shownBoard());
    for (const auto& section : {std::static_pointer_cast<platform::DisplayObject>(_header),
                                std::static_pointer_cast<platform::DisplayObject>(_footer)}) {
        section->setVisible(false);
    }
    addChild(_chatPanel);
}

// Undoes `openChat` and clears the chat button's highlight. The board returns at index 0, since
// appending it would cover the header and footer.
void GamePage::dismissChatAndReattachBoards() {
    _header->setVisible(true);
    _footer->setVisible(true);
    _header->highlightChatButton(false);
    if (_chatPanel) {
        _chatPanel->dismiss();
    }
    addChildAt(shownBoard(), 0);
}

void GamePage::sendChat(const ChatUpdateEvent& event) {
    // Passes on just the first message in a new event of the page's own, so the incoming event
    // must hold at least one.
    dispatchEvent(ChatUpdateEvent(ChatUpdateEvent::SEND_MESSAGE, {event.messages.front()}));
    play("SFX_ChatSend");
}

// Adds every line to the chat, but signals only unread ones that the player did not write. The
// sound plays once for a batch: three unread lines from the opponent give one sound.
void GamePage::updateChatOnBoard(const ChatUpdateEvent& chatEvent) {
    if (!_chatPanel) {
        return;
    }
    bool heardSomeone = false;
    for (const ChatMessageVO& line : chatEvent.messages) {
        _chatPanel->addChat(line.sender, line.message);
        heardSomeone = heardSomeone || (line.unread && line.sender != ChatMessageVO::MESSAGE_FROM_PLAYER);
    }
    if (heardSomeone) {
        play("SFX_ChatRecieved");
        _header->highlightChatButton();
        // A closed panel jumps to the newest line, ready for its next opening; an open one is not
        // scrolled from here.
        if (_chatPanel->parent() == nullptr) {
            _chatPanel->scrollToEnd(ChatPanel::Scroll::AtOnce);
        }
    }
}

void GamePage::goBackToHomeScreen() {
    // Sent before the page change, so the loading status is already on when the next page begins
    // to build. This page reports `COMPLETE` for itself in `addedToStage`.
    dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
    dispatchEvent(PageEvent(PageEvent::BACK_PAGE));
}

void GamePage::addBelowFooter(const std::shared_ptr<platform::DisplayObject>& panel) {
    // Removal comes before the search because it can shift the footer's index. With board, header,
    // panel and footer, the footer moves from 3 to 2, and the panel goes back in at 2, right
    // beneath it. If the footer is not on the page, the search yields the end and the panel lands
    // on top.
    if (panel->parent() == this) {
        removeChild(panel);
    }
    const auto& stack = children();
    const auto footer = std::ranges::find(stack, _footer);
    addChildAt(panel, static_cast<std::size_t>(footer - stack.begin()));
}

bool GamePage::isInPlay() const {
    return _gameStatus->gameState == TessaroGameConstants::GAMESTATE_PLAYING;
}

bool GamePage::isOver() const {
    return _gameStatus->gameState == TessaroGameConstants::GAMESTATE_OVER;
}

bool GamePage::isPassAndPlay() const {
    return _gameStatus->gameMode == TessaroGameConstants::PASS_AND_PLAY_GAME;
}

bool GamePage::mayMove() const {
    // In pass-and-play both sides move on this device, so `isMyTurn` does not matter.
    return _gameStatus->isMyTurn || isPassAndPlay();
}

// Stores flags on the rack section that do not follow later changes by themselves. `isBusy` reads
// one of them back, so a missed call leaves that answer out of date as well.
void GamePage::refreshRack() {
    const bool waits = _activity == Activity::NamingJoker || _activity == Activity::JokerSwapQuestion ||
                       _activity == Activity::SwapSent;
    _rackSection->setBlockInteraction(!isInPlay() || _help != Help::None || waits);
    // Swapping lets the rack work with its panel without blocking it, whereas naming a joker sets
    // both flags.
    _rackSection->setPanelInteraction(_activity == Activity::NamingJoker || _activity == Activity::SwapMode);
}

bool GamePage::isBusy() const {
    // The hand-over gives the next player their cards at its Okay, so no other question may take its place.
    return _rackSection->blockInteraction() || _activity == Activity::SwapMode || _questionKind == Question::HandOver;
}

void GamePage::play(std::string_view sound) const {
    platform::Stage::current().sounds().play(sound);
}

// The hidden board and closed panels are not children, so disposing of the page alone would miss
// them; hence the explicit list. The base class comes last, after the page has let go of its
// cards.
void GamePage::destroy() {
    // What is on the page goes with it; the boards' slates are the factory's, and a board lets them go unharmed.
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             _header, _footer, _endOfTurnPanel, _endGamePanel, _swapCardPanel, _handsGuidePanel, _helpGamePanel,
             _cancelGamePanel, _postCompletePanel, _currentAlertPanel.lock(), _jokerPanel, _chatPanel, _question,
             _smallBoard, _largeBoard}) {
        // Parts may be null, such as the chat panel in a game without chat or an alert that has
        // gone.
        if (part) {
            part->dispose();
        }
    }
    _currentlyDraggingCard = nullptr;
    _currentlyLaidCards.clear();
    TessaroPage::destroy();
}

}  // namespace tessaro
