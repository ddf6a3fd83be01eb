/*
 * Builds the create-game screen and runs the dialogs that lead to a new game. Each mode button
 * swaps its own info box into a place that all three share, and the box's start buttons either
 * dispatch a creation event or open the email entry. A submitted address goes out as an invitation
 * event, and the public answer methods put up the panel that follows. Pass and play asks for both
 * names in one panel, one after the other. State is carried between these steps by the stored
 * address, the first player's name and the flag for the second name.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/GameListEvent.h"
#include "app/events/SendTessaroEmailEvent.h"
#include "app/views/menus/HomePage.h"
#include "platform/runtime/Text.h"

#include <functional>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;
namespace Constants = TessaroGameConstants;

/// Where the first mode button stands under the player card, in heights of the card and of the button; and how far
/// apart the buttons are.
constexpr double FIRST_MODE_BELOW_CARD = 1.1;
// Measured to the button's middle, so 0.6 of its height leaves a tenth of a height between this
// point and its upper edge.
constexpr double FIRST_MODE_OWN_HEIGHTS = 0.6;
// From middle to middle: a tenth of a button's height stays free between two buttons.
constexpr double MODE_SPACING = 1.1;

// Marks the modes that are not chosen. They stay clickable, so the player can change over
// directly.
constexpr double DIMMED_ALPHA = 0.5;
// Times both the slide and the check after it, so that `hideSliverOfCard` looks at the final
// scroll position.
constexpr platform::Milliseconds SCROLL_TIME{500};
/// A player card left in view by less than this share of its height is only a seam under the header bar.
constexpr double CARD_SLIVER = 0.25;

// Passed to the panels without the scale factor, unlike the lengths that this code places itself.
constexpr double ENTRY_BUTTON_WIDTH = 250;
constexpr double ENTRY_BUTTON_HEIGHT = 75;

/// The adrenaline button's label moves right, clear of its icon.
constexpr double ADRENALINE_LABEL_SHIFT = 20;

}  // namespace

/// One of the three online modes, with what its box offers.
struct HomePage::ModeChoice {
    struct Start {
        std::string_view label;
        std::function<void()> action;
    };

    // The views and the reference own no characters, so the strings behind them must outlive the
    // choice.
    std::string_view mode;
    std::string_view title;
    const std::string& text;
    std::vector<Start> starts;
};

void HomePage::buildCreateGameScreen() {
    // Makes a click handler for a mode and a stake. The handler stays in a button long after this
    // call and holds the mode only as a view, so pass constants here and never a temporary string.
    const auto create = [this](std::string_view mode, int stake) {
        return [this, mode, stake] { dispatchEvent(CreateGameEvent(CreateGameEvent::CREATE_GAME, mode, stake)); };
    };
    // Friendly games have two starts, or three with Facebook items, when the Facebook invitation
    // comes first. The other two modes have one each.
    std::vector<ModeChoice::Start> friendlyStarts;
    if (_useFacebookSpecificItems) {
        friendlyStarts.push_back(
            {Copy::CREATE_GAME_INVITE_FRIENDLY_FACEBOOK_BUTTON_TEXT, [this] {
                 dispatchEvent(CreateGameEvent(CreateGameEvent::INVITE_WITH_FACEBOOK, Constants::FRIENDLY_GAME, 0));
             }});
    }
    friendlyStarts.push_back({Copy::CREATE_GAME_INVITE_FRIENDLY_EMAIL_BUTTON_TEXT, [this] { showEmailEntry(); }});
    friendlyStarts.push_back({Copy::CREATE_GAME_FRIENDLY_BUTTON_TEXT, create(Constants::FRIENDLY_GAME, 0)});
    const ModeChoice choices[] = {
        {Constants::FRIENDLY_GAME, Copy::CREATE_GAME_FRIENDLY_MODE_BUTTON_TEXT, Copy::CREATE_GAME_FRIENDLY_TEXT,
         friendlyStarts},
        {Constants::RANKED_GAME,
         Copy::CREATE_GAME_RANKED_MODE_BUTTON_TEXT,
         Copy::CREATE_GAME_RANKED_TEXT,
         {{Copy::CREATE_GAME_RANKED_BUTTON_TEXT, create(Constants::RANKED_GAME, Constants::RANKED_GAME_STAKE)}}},
        {Constants::ADRENALINE_GAME,
         Copy::CREATE_GAME_ADRENALINE_MODE_BUTTON_TEXT,
         Copy::CREATE_GAME_ADRENALINE_TEXT,
         {{Copy::CREATE_GAME_ADRENALINE_BUTTON_TEXT,
           create(Constants::ADRENALINE_GAME, Constants::ADRENALINE_GAME_STAKE)}}},
    };

    platform::Sprite& content = _createScroller->content();
    const double cardTop = 20 * scaleFactor();
    // The index links a choice, its button and its box, and is what `chooseMode` receives. The
    // arrays in the header hold three, and `at` throws for a fourth choice until they are
    // enlarged.
    for (std::size_t index = 0; index < std::size(choices); ++index) {
        const ModeChoice& choice = choices[index];
        const auto button = content.addNew<GameButton>(uiFactory(), scaleFactor(), choice.mode, false,
                                                       GameButton::ENTRY_WIDTH, GameButton::ENTRY_HEIGHT, choice.title);
        // With scale 1, a card 100 high and buttons 80 high, the first middle lies at 20 + 110 +
        // 48 = 178, and the others follow 88 apart, at 266 and 354.
        button->setPosition(stageWidth() / 2.0, cardTop + FIRST_MODE_BELOW_CARD * _playerCard->height() +
                                                    (FIRST_MODE_OWN_HEIGHTS + MODE_SPACING * index) * button->height());
        button->onClick(this, [this, index] { chooseMode(index); });
        _modeButtons.at(index) = button;

        // Filled in step with `labels`: the same position in both belongs to the same start.
        std::vector<std::shared_ptr<Button>> startButtons;
        std::vector<std::string> labels;
        for (const auto& start : choice.starts) {
            auto startButton = std::make_shared<GameButton>(uiFactory(), scaleFactor(), choice.mode, false);
            startButton->onClick(this, start.action);
            startButtons.push_back(std::move(startButton));
            labels.emplace_back(start.label);
        }
        _infoBoxes.at(index) = std::make_shared<CreateGamePageInfoConfigPanel>(uiFactory(), stageWidth(), scaleFactor(),
                                                                               startButtons, choice.text, labels);
        if (choice.mode == Constants::ADRENALINE_GAME) {
            // This mode has exactly one start, so the front button is the one to adjust.
            platform::TextField& label = startButtons.front()->label();
            label.setX(label.x() + ADRENALINE_LABEL_SHIFT * scaleFactor());
        }
    }
    // The boxes share one position, since at most one is shown at a time. They have no parent
    // until `chooseMode` adds one. As the button's origin is its middle, they begin half a
    // button's height below its lower edge.
    const GameButton& last = *_modeButtons.back();
    for (const auto& box : _infoBoxes) {
        box->setPosition(stageWidth() / 2.0, last.y() + last.height());
    }
}

// The counterpart of `showMainMenu`. Setting the screen first makes `updateListOfGames` ignore
// lists from here on, and leaving it requests a new one.
void HomePage::showCreateNewGame() {
    _currentPage = Screen::CreateGame;
    dispatchEvent(GameListEvent(GameListEvent::STOP_LISTENING_FOR_UPDATES_TO_INDIVIDUAL_GAMES));
    _header->backButton().setVisible(true);
    // The last visit's choice is undone here and not on leaving: all modes are bright again and no
    // box is open.
    for (const auto& button : _modeButtons) {
        button->setAlpha(1);
    }
    _mainScroller->setVisible(false);
    for (const auto& box : _infoBoxes) {
        box->removeFromParent();
    }
    movePlayerCard(*_createScroller);
    _mainScroller->setVerticalScrollPosition(0);
    _createScroller->setVisible(true);
}

// Detaches every box, the chosen one included, before adding it, so a second press on the same
// mode ends in the same state.
void HomePage::chooseMode(std::size_t mode) {
    for (std::size_t index = 0; index < _modeButtons.size(); ++index) {
        _infoBoxes.at(index)->removeFromParent();
        _modeButtons.at(index)->setAlpha(index == mode ? 1 : DIMMED_ALPHA);
    }
    const auto& box = _infoBoxes.at(mode);
    _createScroller->content().addChild(box);
    // The box's foot comes into view at the bottom of the screen.
    _createScroller->readjustLayout();
    // A box ending at 1100 in a scroller 800 high gives a scroll position of 300.
    _createScroller->scrollVerticallyTo(box->bounds().bottom() - _createScroller->height(), SCROLL_TIME);
    _playerCard->setVisible(true);
    after(SCROLL_TIME, [this] { hideSliverOfCard(); });
}

// For a card 100 high whose bottom is at 120, a scroll of 100 leaves 20 in view, under the limit
// of 25, and the card is hidden. A scroll of 60 leaves 60, and it stays. Once it is wholly out of
// view it is left visible, as nothing of it shows.
void HomePage::hideSliverOfCard() {
    const double inView = _playerCard->bounds().bottom() - _createScroller->verticalScrollPosition();
    // The call comes half a second late, and the player may have gone back to the menu by then.
    // The card then lies in the other scroller, and this position says nothing about it.
    if (_currentPage == Screen::CreateGame && _playerCard->parent() == &_createScroller->content()) {
        _playerCard->setVisible(inView <= 0 || inView >= CARD_SLIVER * _playerCard->height());
    }
}

std::shared_ptr<AutoTextPanel> HomePage::makeMessagePanel(bool dims) const {
    auto panel = std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3GS);
    // False only for the email format error, which appears over an entry panel that already has
    // this set.
    panel->setDisableBackground(dims);
    return panel;
}

std::shared_ptr<BasicInputPanel> HomePage::makeEntryPanel(std::string_view text) const {
    auto panel = std::make_shared<BasicInputPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3GS);
    panel->setDisableBackground(true);
    panel->setText(text);
    return panel;
}

void HomePage::showEmailEntry() {
    if (!_emailEntry) {
        _emailEntry = makeEntryPanel(Copy::EMAIL_INPUT_PANEL_TEXT);
        _emailEntry->addButton(Copy::BUTTON_TEXT_SUBMIT, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT)
            ->onClick(this, &HomePage::submitEmail);
        // What was typed waits for the next showing.
        _emailEntry->addDismissButton(Copy::BUTTON_TEXT_CANCEL, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT);
    }
    addChild(_emailEntry);
}

void HomePage::submitEmail() {
    const std::string& typed = _emailEntry->inputText();
    // After a failed match the entry stays open with its text, so the player can correct it once
    // the error is closed.
    if (!EmailPattern::matches(typed)) {
        if (!_emailFormatError) {
            _emailFormatError = makeMessagePanel(false);
            _emailFormatError->addDismissButton(Copy::BUTTON_TEXT_OKAY);
            _emailFormatError->setText(Copy::EMAIL_INPUT_INVALID_TEXT);
        }
        addChild(_emailFormatError);
        return;
    }
    // Stored before the event goes out, because `notATessaroAccount` may follow and
    // `inviteConfirmed` then needs the address. The copy is also taken before the field is
    // emptied, as `typed` may refer to the field's own text.
    _currentEmail = platform::toLower(typed);
    dispatchEvent(CreateGameEvent(CreateGameEvent::INVITE_WITH_EMAIL, Constants::FRIENDLY_GAME, 0, _currentEmail));
    _emailEntry->setInputText({});
    _emailEntry->dismiss(true);
}

void HomePage::notATessaroAccount() {
    if (!_inviteQuestion) {
        _inviteQuestion = makeMessagePanel(true);
        _inviteQuestion->addButton(Copy::BUTTON_TEXT_OKAY, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT)
            ->onClick(this, &HomePage::inviteConfirmed);
        _inviteQuestion->addDismissButton(Copy::BUTTON_TEXT_CLOSE, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT);
        _inviteQuestion->setText(Copy::ASK_TO_INVITE_TO_TESSARO_VIA_EMAIL);
    }
    addChild(_inviteQuestion);
}

void HomePage::inviteConfirmed() {
    // Dismissed before the dispatch, since the answer arrives during it and puts up the message
    // panel.
    _inviteQuestion->dismiss(true);
    // The mediator answers at once with `inviteEmailAnswered`.
    dispatchEvent(SendTessaroEmailEvent(SendTessaroEmailEvent::SEND_INVITE_EMAIL, _currentEmail));
}

void HomePage::inviteEmailAnswered(bool sent) {
    showMessage(sent ? Copy::INVITE_EMAIL_SENT : Copy::INVITE_EMAIL_NOT_SENT);
}

void HomePage::cantAffordGame() {
    showMessage(Copy::CANT_AFFORD_GAME);
}

// One panel serves all these messages, so a new text replaces the previous one.
void HomePage::showMessage(std::string_view text) {
    if (!_messagePanel) {
        _messagePanel = makeMessagePanel(true);
        _messagePanel->addDismissButton(Copy::BUTTON_TEXT_OKAY);
    }
    _messagePanel->setText(text);
    addChild(_messagePanel);
}

// Unlike the other panels, this one is made anew each time. A run cancelled at the second name
// therefore starts again with player one, whose field is filled from the card.
void HomePage::showPassAndPlayEntry() {
    if (const auto old = std::exchange(_passAndPlayEntry, nullptr)) {
        old->dispose();
    }
    _passAndPlayEntry = makeEntryPanel(Copy::PASS_AND_PLAY_PLAYER_ONE_NAME_ENTRY);
    _passAndPlayEntry->setInputText(_playerCard->userName());
    _passAndPlayEntry->addButton(Copy::BUTTON_TEXT_SUBMIT, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT)
        ->onClick(this, &HomePage::submitPassAndPlayName);
    _passAndPlayEntry->addDismissButton(Copy::BUTTON_TEXT_CANCEL, ENTRY_BUTTON_WIDTH, ENTRY_BUTTON_HEIGHT);
    _onNameTwo = false;
    addChild(_passAndPlayEntry);
}

// Handles both submissions: the first click keeps the name and turns the same panel into the
// question for player two, the second creates the game.
void HomePage::submitPassAndPlayName() {
    if (!_onNameTwo) {
        _passAndPlayPlayer1Name = _passAndPlayEntry->inputText();
        _passAndPlayEntry->setInputText({});
        _passAndPlayEntry->setText(Copy::PASS_AND_PLAY_PLAYER_TWO_NAME_ENTRY);
        _onNameTwo = true;
        return;
    }
    _passAndPlayEntry->dismiss(true);
    // The second name comes before the first: this argument also holds the invited person's
    // address in `submitEmail`. The panel is still held by its member after `dismiss`, so its text
    // can be read here.
    dispatchEvent(CreateGameEvent(CreateGameEvent::CREATE_GAME, Constants::PASS_AND_PLAY_GAME, 0,
                                  _passAndPlayEntry->inputText(), _passAndPlayPlayer1Name));
}

}  // namespace tessaro
