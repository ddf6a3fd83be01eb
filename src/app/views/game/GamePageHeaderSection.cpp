/*
 * Lays out the top bar of the game page and keeps it in step with the turn. The constructor builds
 * the background, the highlight strip, two player halves, the clock and the buttons, with the
 * clock hidden. A game under way enters through initialiseHeaderValues, which settles whether it
 * is timed before updateHeader reads that flag. From then on updateHeader moves highlight, clock
 * and captions between the two halves, while button clicks leave as events for the page to handle.
 */
#include "app/views/game/GamePageHeaderSection.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/GameBars.h"
#include "app/views/game/HeaderPlayerDetails.h"
#include "app/views/generic/AnimatingTwoStateButton.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <limits>

namespace tessaro {

namespace {

constexpr double BUTTON_SIDE = 80;
constexpr double BACKGROUND_RISE = 5;
/// At most. Together with the score's room, it leaves a score of four digits its room.
constexpr double CLOCK_WIDTH = 72;
/// Between a score and the clock beside it.
constexpr double SCORE_CLEARANCE = 6;

}  // namespace

GamePageHeaderSection::GamePageHeaderSection(double scaleFactor, int stageWidth, std::string_view playerName,
                                             std::string_view playerRank, bool chatIsEnabled, TimeLeft timeLeft,
                                             const IUITextureFactory& uiFactory, bool is3GS)
    : _scaleFactor(scaleFactor) {
    const auto background = makeBarBackground(uiFactory, stageWidth);
    // The bar moves up and grows by the same amount, so its lower edge stays put: at a scale of 2
    // it starts at -10 and is 10 taller.
    background->setY(-BACKGROUND_RISE * scaleFactor);
    background->setHeight(background->height() + BACKGROUND_RISE * scaleFactor);
    addChild(background);

    const double buttonSide = BUTTON_SIDE * scaleFactor;
    // What the buttons leave is shared equally. With a stage 640 wide and a scale of 2, a button
    // takes 160: with chat each half gets (640 - 320) / 2 = 160, without chat (640 - 160) / 2 =
    // 240, which lets the opponent's half reach the right edge.
    const double half = (stageWidth - (chatIsEnabled ? 2 : 1) * buttonSide) / 2;
    _activePlayerDisplay = makeHighlightStrip(uiFactory, half);
    _activePlayerDisplay->setX(buttonSide);
    // Must be set before addHalf runs, since both halves take their height from it.
    _bgHeight = _activePlayerDisplay->height();
    addChild(_activePlayerDisplay);

    const auto addHalf = [&](double left) {
        return addNew<HeaderPlayerDetails>(platform::Rectangle{left, 0, half, _bgHeight}, scaleFactor,
                                           uiFactory.gameUIFontSize(), is3GS);
    };
    _player = addHalf(buttonSide);
    _player->setPlayerName(playerName);
    _player->setRank(playerRank);
    _opponent = addHalf(buttonSide + half);
    _opponent->setPlaceholder(TessaroCopyConstants::WAITING_FOR_PLAYER);

    _clock = addNew<TurnClock>(uiFactory, CLOCK_WIDTH * scaleFactor, _player->lowerLine().height,
                               _player->scoreFontSize(), timeLeft);
    _clock->setVisible(false);

    addBackButton(uiFactory, scaleFactor);
    if (chatIsEnabled) {
        addChatButton(uiFactory, scaleFactor, stageWidth);
    }
}

void GamePageHeaderSection::initialiseGamePrepHeaderValues() {
    _activePlayerDisplay->setVisible(false);
}

void GamePageHeaderSection::initialiseHeaderValues(std::string_view gameMode, int playerScore,
                                                   std::string_view opponentName, std::string_view opponentRank,
                                                   int opponentScore, bool isMyTurn, TimeLeft timeLeft) {
    const bool isPassAndPlay = gameMode == TessaroGameConstants::PASS_AND_PLAY_GAME;
    // Pass-and-play and friendly games have no clock; every other mode is timed. updateTime and
    // updateHeader depend on this flag, so it is set first.
    _isTimed = !isPassAndPlay && gameMode != TessaroGameConstants::FRIENDLY_GAME;
    _clock->setTime(timeLeft);
    _clock->setVisible(_isTimed);

    _opponent->setPlayerName(opponentName);
    _opponent->setRank(opponentRank);
    // This lasts only in an untimed game. In a timed one updateHeader, called below, decides which
    // rank shows.
    _player->setRankVisible(!isPassAndPlay);
    updateScores(playerScore, opponentScore);
    _player->showScore();
    _opponent->showScore();

    _activePlayerDisplay->setVisible(true);
    updateHeader(isMyTurn);
}

void GamePageHeaderSection::updateScores(int playerScore, int opponentScore) {
    _player->setScore(playerScore);
    _opponent->setScore(opponentScore);
}

void GamePageHeaderSection::updateTime(TimeLeft timeLeft) {
    // A game without a clock has no time to tick away.
    if (_isTimed) {
        _clock->updateTime(timeLeft);
    }
}

void GamePageHeaderSection::updateHeader(bool isMyTurn) {
    HeaderPlayerDetails& moving = isMyTurn ? *_player : *_opponent;
    HeaderPlayerDetails& waiting = isMyTurn ? *_opponent : *_player;
    // The strip was made exactly as wide as a half, so taking over the half's x is enough to cover
    // it.
    _activePlayerDisplay->setX(moving.x());
    moving.setCaptionColour(COLORS_IS_MY_TURN);
    waiting.setCaptionColour(COLORS_NOT_MY_TURN);

    if (_isTimed) {
        // The clock takes the rank's place on the moving side, so the rank returns only on the
        // side that waits.
        moving.setRankVisible(false);
        waiting.setRankVisible(true);
        // Sets the clock's text flush right: with the line ending at 300 and a text 60 wide, x
        // becomes 240.
        _clock->setPosition(moving.lowerLine().right() - _clock->textWidth(), moving.lowerLine().y);
        _clock->restart();
        // Comes after setPosition, because the limit is read from where the clock now stands.
        moving.keepScoreLeftOf(_clock->boundsIn(*this).x - SCORE_CLEARANCE * _scaleFactor);
        // An infinite limit frees the score of the side that the clock has just left.
        waiting.keepScoreLeftOf(std::numeric_limits<double>::infinity());
    }
}

void GamePageHeaderSection::stopClock() {
    _clock->stop();
}

void GamePageHeaderSection::highlightChatButton(bool highlight) {
    // The pointer stays null when the constructor was told that chat is off.
    if (_chatButton) {
        _chatButton->setSelected(highlight);
    }
}

void GamePageHeaderSection::addBackButton(const IUITextureFactory& uiFactory, double scaleFactor) {
    const auto button = addNew<Button>(uiFactory, scaleFactor, "", BUTTON_SIDE, BUTTON_SIDE,
                                       uiFactory.getImage(IUITextureFactory::MENU_SCREEN_BACK_BUTTON));
    button->setName(std::string(BACK_BUTTON));
    button->setPosition(button->width() / 2, button->height() / 2);
    button->onClick(this, [this] { dispatchEvent(platform::Event(HEADER_BACK_BUTTON_CLICKED)); });
}

void GamePageHeaderSection::addChatButton(const IUITextureFactory& uiFactory, double scaleFactor, int stageWidth) {
    _chatButton = makeChatButton(uiFactory, scaleFactor, stageWidth);
    _chatButton->setName(std::string(CHAT_BUTTON));
    _chatButton->onClick(this, [this] {
        // The pulse ends before the event goes out, so a listener that starts it again is not
        // overruled.
        highlightChatButton(false);
        dispatchEvent(platform::Event(HEADER_CHAT_BUTTON_CLICKED));
    });
    addChild(_chatButton);
}

}  // namespace tessaro
