/*
 * Carries out the requests of the footer's buttons, the swap panel and the confirmation panel, and
 * ends and shares a game. Requests are first tested against the state of the game, then change
 * _activity or _help, after which refreshRack() brings the rack into line. Questions go through
 * ask(), which holds one panel and its kind until answerQuestion() or the cancel handler takes
 * both. Swap mode ends in confirmSwapCards() or cancelSwapCards(). Sharing reads its result from
 * the end panel, so displayEndOfGame() has to run before it.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CardEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/Card.h"
#include "app/views/game/EndOfGamePanel.h"
#include "app/views/game/GamePage.h"
#include "app/views/game/GamePageFooterSection.h"
#include "app/views/game/GamePageRackSection.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/HowToPlayPanel.h"
#include "app/views/game/SwapCardsPanel.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/ConfirmPanel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace tessaro {

using platform::Matrix;
using Copy = TessaroCopyConstants;

namespace {

/// The picture of the board, on a small device and elsewhere.
constexpr double SMALL_DEVICE_PICTURE_SCALE = 1;
constexpr double PICTURE_SCALE = 0.75;
// Applied on top of the picture's own scale: at 0.75 the logo is drawn at 0.5 * 0.75 = 0.375 of
// its size.
constexpr double LOGO_SCALE = 0.5;
/// From the picture's bottom right corner, in design pixels.
constexpr double LOGO_MARGIN = 12;
constexpr double LOGO_ALPHA = 0.75;

// Looked up among the children of the page's parent, not of the page. Without a match the picture
// is made with no backdrop.
constexpr const char* BACKGROUND_IMAGE = "backgroundImage";

}  // namespace

void GamePage::toggleHelpPanel(Help help) {
    if (!isInPlay()) {
        return;
    }
    // Read before the dismissal, which can reset _help. Read afterwards, a second tap on the same
    // button would pass for a first one and open the panel again.
    const bool wasOpen = _help == help;
    // A panel reports its dismissal, and its handler then notes that no help is open.
    if (_help != Help::None) {
        helpPanel(_help)->dismiss(true);
    }
    if (!wasOpen) {
        addBelowFooter(helpPanel(help));
        _help = help;
        if (_footer->isExpanded()) {
            _footer->toggleExpansion();
        }
    }
    refreshRack();
}

// The comparison ignores a late report: if the hands guide finishes going after How to Play has
// opened, _help already names the new panel and must stay.
void GamePage::closeHelpPanel(Help help) {
    if (_help == help) {
        _help = Help::None;
        refreshRack();
    }
}

// Help::None also yields the how-to-play panel, so a caller has to rule None out first, as
// toggleHelpPanel() does before it dismisses.
std::shared_ptr<ScrollingPanel> GamePage::helpPanel(Help help) const {
    if (help == Help::HandsGuide) {
        return _handsGuidePanel;
    }
    return _helpGamePanel;
}

void GamePage::toggleSwapCards() {
    if (!isInPlay()) {
        return;
    }
    // Leaving swap mode is settled before isBusy() is asked, so a second tap closes the panel
    // whatever that answers.
    if (_activity == Activity::SwapMode) {
        if (_footer->isExpanded()) {
            _footer->toggleExpansion();
        }
        _swapCardPanel->dismiss();
        cancelSwapCards();
        return;
    }
    if (isBusy()) {
        return;
    }
    if (_footer->isExpanded()) {
        _footer->toggleExpansion();
    }
    // The turn is tested before the bag, so a player who is waiting hears about the turn even when
    // the bag is empty as well.
    if (!mayMove()) {
        displayAlertMessage(Copy::IT_IS_NOT_YOUR_TURN);
    } else if (_gameStatus->cardsLeftInBag == 0) {
        displayAlertMessage(Copy::SWAP_CARDS_PANEL_NO_CARDS_LEFT);
    } else {
        // The board's laid cards are recalled before the mode changes, because swap mode uses the
        // same _currentlyLaidCards list for the cards in its panel.
        recallAllCards();
        addChildAt(_swapCardPanel, 1);
        _activity = Activity::SwapMode;
        refreshRack();
    }
}

// There is no mayMove() test here or in answerQuestion(), so a player can resign during the
// opponent's turn; passing needs the turn.
void GamePage::askToResign() {
    if (!isInPlay() || isBusy()) {
        return;
    }
    // Resign sits in the footer's second row, so the footer is normally open when it is tapped and
    // this folds it. On a tall screen the call does nothing.
    _footer->toggleExpansion();
    ask(Question::Resign, Copy::RESIGN_INSTRUCTION);
}

void GamePage::askToPass() {
    if (!isInPlay() || isBusy()) {
        return;
    }
    _footer->toggleExpansion();
    if (!mayMove()) {
        displayAlertMessage(Copy::IT_IS_NOT_YOUR_TURN);
        return;
    }
    std::string text = Copy::PASS_INSTRUCTION;
    // With an empty bag the plain question stands alone. Otherwise a second text follows: 2 or
    // more passes left give the one without a warning, 1 or fewer the warning that the game will
    // end.
    if (_gameStatus->cardsLeftInBag != 0) {
        text += _gameStatus->playerNumberOfPassesUntilAutoResign > 1 ? Copy::PASS_INSTRUCTION_NO_WARNING
                                                                     : Copy::PASS_INSTRUCTION_GAME_END_WARNING;
    }
    ask(Question::Pass, text);
}

void GamePage::ask(Question kind, std::string_view text, bool okayOnly) {
    // One question at a time, so that a left-over answer never acts for the other player.
    closeQuestion();
    _question = std::make_shared<ConfirmPanel>(scaleFactor(), stageWidth(), stageHeight(), _uiFactory, _is3GS);
    _question->setText(text);
    if (okayOnly) {
        _question->setButtons({_question->buttons().front()});
    }
    // Set after closeQuestion(), which resets the kind to None.
    _questionKind = kind;
    _question->addEventListener(ConfirmPanel::OKAY, this, &GamePage::answerQuestion);
    // Kind and panel are cleared before anything else runs. The joker questions also need their
    // pending swap undone; for the other kinds closing is enough.
    _question->addEventListener(ConfirmPanel::CANCEL, this, [this] {
        const Question kind = std::exchange(_questionKind, Question::None);
        _question = nullptr;
        if (kind == Question::JokerSwap || kind == Question::JokerForBoardCard) {
            cancelSwapJokerMove();
        }
    });
    if (kind == Question::Pass || kind == Question::Resign) {
        addBelowFooter(_question);
    } else {
        addChild(_question);
    }
}

void GamePage::closeQuestion() {
    // _question is emptied before the disposal, so code reached from dispose() finds no open
    // question. With none open, just the kind is reset.
    if (const auto question = std::exchange(_question, nullptr)) {
        question->dispose();
    }
    _questionKind = Question::None;
}

void GamePage::answerQuestion() {
    // Both fields are emptied before the answer is acted on. Clearing them afterwards would wipe
    // out a new question that the action itself had opened.
    const Question kind = std::exchange(_questionKind, Question::None);
    _question = nullptr;
    switch (kind) {
    case Question::Resign:
        if (isInPlay()) {
            sendMove(newMove(MoveVO::RESIGN));
        }
        break;
    case Question::Pass:
        // Tested again, since a turn update may have arrived between the question and Okay.
        if (isInPlay() && mayMove()) {
            sendMove(newMove(MoveVO::PASS));
        }
        break;
    case Question::JokerSwap:
    case Question::JokerForBoardCard:
        confirmSwapJokerMove(kind == Question::JokerForBoardCard);
        break;
    case Question::HandOver:
        dismissLastMove();
        break;
    case Question::None:
        break;
    }
}

void GamePage::confirmSwapCards(const CardEvent& event) {
    // A refusal leaves swap mode as it was, so the player can take cards out again: 5 cards with 3
    // left in the bag bring the alert and no move.
    if (static_cast<int>(event.cardVO.size()) > _gameStatus->cardsLeftInBag) {
        displayAlertMessage(Copy::SWAP_CARDS_PANEL_NOT_ENOUGH_CARDS_LEFT);
        return;
    }
    if (!isInPlay() || !mayMove()) {
        displayAlertMessage(Copy::IT_IS_NOT_YOUR_TURN);
        return;
    }
    // Set before the panel goes and the move is sent. cancelSwapCards() turns only SwapMode back
    // into FreePlay, so it cannot lift this wait.
    _activity = Activity::SwapSent;
    refreshRack();
    MoveVO move = newMove(MoveVO::SWAP_CARDS);
    CardList cards;
    for (const CardVO& record : event.cardVO) {
        // The move gets fresh records with just suit, pips and name; whatever else the panel's
        // records hold is left out.
        CardVO card(record.suit, record.pips);
        card.name = record.name;
        cards.push_back(card);
    }
    move.cardsUsed = std::move(cards);
    _swapCardPanel->dismiss();
    sendMove(std::move(move));
}

void GamePage::cancelSwapCards() {
    if (_activity == Activity::SwapMode) {
        _activity = Activity::FreePlay;
    }
    refreshRack();
    // The cards return at the size that suits the board on show, large when zoomed in.
    _rackSection->recallCards(GamePageRackSection::Recall::AtOnce, _isZoomedIn ? CardSize::Large : CardSize::Small);
    _currentlyLaidCards.clear();
    // The parent test allows for a panel that has already left the page, as toggleSwapCards()
    // dismisses it before calling here.
    if (_swapCardPanel->parent() != nullptr) {
        _swapCardPanel->dismiss();
    }
}

void GamePage::swapCardCancelSingleCardByVO(const CardEvent& event) {
    if (event.cardVO.empty()) {
        return;
    }
    const CardVO& record = event.cardVO.front();
    // Matches by face and takes the first hit, so of two cards with the same face one entry stays
    // in the list.
    const auto taken =
        std::ranges::find_if(_currentlyLaidCards, [&](const CardVO& card) { return card.hasFaceOf(record); });
    if (taken == _currentlyLaidCards.end()) {
        return;
    }
    _currentlyLaidCards.erase(taken);
    // The panel remembers which card object was cancelled, while the event carries just its
    // record. The card is shown again before it travels to the rack, and then forgotten so that a
    // later cancel cannot move it twice.
    if (const auto card = _swapCardPanel->cancelledCard()) {
        card->setVisible(true);
        _rackSection->moveSpecificCardBackToRack(card);
    }
    _swapCardPanel->setCancelledCard(nullptr);
}

void GamePage::displayEndOfGame() {
    // A repeated call replaces the earlier panel instead of stacking a second one over it.
    if (_endGamePanel) {
        _endGamePanel->dispose();
    }
    _endGamePanel = std::make_shared<EndOfGamePanel>(scaleFactor(), stageWidth(), stageHeight(), _uiFactory,
                                                     _cardFactory, _is3GS, _isFacebookUser);
    _endGamePanel->addEventListener(EndOfGamePanel::MENU, this, &GamePage::goBackToHomeScreen);
    _endGamePanel->addEventListener(EndOfGamePanel::SHARE, this, &GamePage::shareStatusToFacebook);
    const GameVO& game = *_gameStatus;
    _endGamePanel->setIsPassAndPlay(isPassAndPlay());
    if (_lastMove && _lastMove->moveType == MoveVO::RESIGN) {
        // On a shared device the turn tells who resigned. Online the mover's name does: with
        // opponent "Ben", a resignation by "Anna" counts as the player's own.
        const bool playerResigned = isPassAndPlay() ? game.isMyTurn : _lastMove->userName != game.opponentName;
        _endGamePanel->setPlayerResigned(playerResigned);
        _endGamePanel->setOpponentResigned(!playerResigned);
    }
    _endGamePanel->setPlayerName(_playerName);
    _endGamePanel->setOpponentName(game.opponentName);
    _endGamePanel->setPlayerScore(game.playersScore);
    _endGamePanel->setOpponentScore(game.opponentScore);
    // A rack that the record lacks counts as no deduction.
    _endGamePanel->setPlayerRack(orEmpty(game.playersRack));
    _endGamePanel->setOpponentRack(orEmpty(game.opponentRack));
    // Called once names, scores and both racks have been handed over, and before the panel is
    // shown.
    _endGamePanel->buildRacks();
    addChild(_endGamePanel);
}

void GamePage::shareStatusToFacebook() {
    if (!_endGamePanel) {
        return;
    }
    const std::string& opponent = _gameStatus->opponentName;
    // Score and outcome come from the end panel, not from _gameStatus, so the post agrees with
    // what the player sees. The score is mentioned only after a win.
    const std::string total = platform::formatNumber(_endGamePanel->playerScore());
    const bool won = _endGamePanel->playerHasWon();
    const std::string message = won ? "I finished a game of Tessaro and won with " + total + " points!"
                                    : std::string("I finished a game of Tessaro!");
    const std::string description =
        won ? "I beat " + opponent + " with a score of " + total + "!" : "I just played " + opponent + " at Tessaro.";
    std::optional<std::string> friendID;
    if (!_gameStatus->opponentFacebookID.empty()) {
        friendID = _gameStatus->opponentFacebookID;
    }
    // Sent before the picture is drawn and the post requested, so the loading notice starts ahead
    // of that work.
    dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
    dispatchEvent(
        FacebookPostEvent(FacebookPostEvent::POST_TO_FACEBOOK, message, description, generateBoardImage(), friendID));
}

std::shared_ptr<platform::Bitmap> GamePage::generateBoardImage() const {
    const double k = _is3GS ? SMALL_DEVICE_PICTURE_SCALE : PICTURE_SCALE;
    const Matrix scaled = Matrix::scaling(k, k);
    // The size follows the small board even when the page is zoomed in. A stage 640 wide at scale
    // 0.75 gives a picture 480 wide.
    auto picture = std::make_shared<platform::Bitmap>(static_cast<int>(stageWidth() * k),
                                                      static_cast<int>(_smallBoard->height() * k), 0x000000);
    // The background as it lies behind the small board on the screen.
    if (parent() != nullptr) {
        if (const auto background = parent()->getChildByName(BACKGROUND_IMAGE)) {
            // The shift comes before the scaling, in screen units: with the board at y = 100 and
            // scale 0.75, a backdrop point at y = 180 lands at 80 * 0.75 = 60.
            picture->draw(*background, Matrix::translation(0, -_smallBoard->y()).then(scaled));
        }
    }
    picture->draw(*_smallBoard, scaled);
    const auto logo = _uiFactory.getTessaroLogo();
    logo->setAlpha(LOGO_ALPHA);
    const double logoScale = LOGO_SCALE * k;
    const double margin = LOGO_MARGIN * scaleFactor() * k;
    // The corner is found from the logo's scaled size: in a picture 480 wide, a logo of 200 at
    // 0.375 takes 75, and with a margin of 9 its left edge is at 396.
    picture->draw(*logo, Matrix::scaling(logoScale, logoScale)
                             .then(Matrix::translation(picture->width() - logo->width() * logoScale - margin,
                                                       picture->height() - logo->height() * logoScale - margin)));
    return picture;
}

void GamePage::postComplete(bool success) {
    _postCompletePanel->setText(success ? Copy::FACEBOOK_POST_SUCCESSFUL : Copy::FACEBOOK_POST_FAILED);
    addChild(_postCompletePanel);
}

}  // namespace tessaro
