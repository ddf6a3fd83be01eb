/*
 * Builds the home page on the stage, lays out its main menu and opens the help panels. The parts
 * are created in the order in which they need each other, and the main menu is shown last. Two
 * scrollers share the room under the header bar, one for each screen, and a single player card
 * moves between them. The menu buttons are stacked around the list block, so the list code runs
 * the layout again after each redraw. Help panels are made on first use and kept until the page is
 * destroyed.
 */
#include "app/views/menus/HomePage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/events/FacebookPostEvent.h"
#include "app/events/GameListEvent.h"
#include "app/modules/pagecontroller/RouteEvent.h"
#include "app/views/game/HandsGuidePanel.h"
#include "app/views/game/HowToPlayPanel.h"
#include "app/views/menus/AboutTessaroPanel.h"
#include "app/views/menus/ButtonsGuidePanel.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <cmath>
#include <functional>
#include <utility>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;

// The three lengths in this group are unscaled and are multiplied by `scaleFactor()` where they
// are used. `buildCreateGameScreen` works from the same 20 when it places the mode buttons under
// the card, so the two must change together.
constexpr double CARD_TOP = 20;
constexpr double MENU_GAP = 10;
constexpr double DIMMED_ALPHA = 0.5;
constexpr double MENU_FOOT = 20;

}  // namespace

/// One button of the main menu.
struct HomePage::MenuEntry {
    // Decides whether the button is made at all. `worksOffline` only decides whether a button that
    // was made can be clicked without a connection.
    enum class Shown { Always, Offline, WithFacebook };

    std::string_view text;
    Shown shown;
    bool worksOffline;
    std::function<void()> action;
};

HomePage::HomePage(const IUITextureFactory& uiFactory, const ICardTextureFactory& cardFactory, double scaleFactor,
                   int stageWidth, int stageHeight, bool useFacebookSpecificItems, bool is3GS, bool isiPhone5,
                   bool isConnected)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory),
      _cardFactory(cardFactory),
      _useFacebookSpecificItems(useFacebookSpecificItems),
      _is3GS(is3GS),
      _isiPhone5(isiPhone5),
      _isConnected(isConnected) {}

// The order of the steps matters. The scrollers are hung under the header, the card must exist
// before it is moved or measured, `buildSectionTitles` reads the background made by
// `buildLoadingBlock`, and `layOutMenu` needs the card, the buttons, the list block and the foot.
void HomePage::addedToStage() {
    addHeaderBar();
    _mainScroller = addScrollerUnder(*_header);
    _createScroller = addScrollerUnder(*_header);
    // A card hidden under the header bar comes back as soon as the sub-screen is moved.
    _createScroller->addEventListener(platform::TouchEvent::TOUCH, this, [this] { _playerCard->setVisible(true); });
    _createScroller->addEventListener(platform::WheelEvent::WHEEL, this, [this] { _playerCard->setVisible(true); });
    // The bar's sunburst lies over what scrolls under it.
    setChildIndex(*_header, numChildren() - 1);
    // The two listeners above look the card up only when they fire, so it may be made after them.
    _playerCard = std::make_shared<HeaderPlayerInfoView>(stageWidth(), scaleFactor(), uiFactory());
    movePlayerCard(*_mainScroller);

    buildMainMenu();
    buildLoadingBlock();
    buildSectionTitles();
    buildDeleteConfirmation();
    buildCreateGameScreen();
    layOutMenu();
    // Set before `showMainMenu`, which requests the games: `updateListOfGames` ignores a list that
    // comes while this is false.
    _isBuilt = true;
    showMainMenu();
}

void HomePage::addHeaderBar() {
    _header = addNew<MainMenuHeader>(stageWidth(), scaleFactor(), uiFactory());
    _header->setY(logoBottom());
    Button& settings = _header->settingsButton();
    if (_isConnected) {
        sendOnClick(settings, RouteEvent(RouteEvent::START_ROUTE, PageEvent::SETTINGS_ROUTE));
    } else {
        settings.setAlpha(DIMMED_ALPHA);
        settings.setTouchable(false);
    }
    _header->backButton().onClick(this, &HomePage::showMainMenu);
}

// The order in the two arrays is the order on the screen, because `layOutMenu` stacks each vector
// from front to back. Connected and with Facebook items there are two buttons above the list and
// six below; offline and without them, three and five.
void HomePage::buildMainMenu() {
    using Shown = MenuEntry::Shown;
    const MenuEntry aboveList[] = {
        {Copy::HOME_PAGE_RECONNECT, Shown::Offline, true,
         [this] { dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::RECONNECT)); }},
        {Copy::HOME_PAGE_CREATE_GAME, Shown::Always, false, [this] { showCreateNewGame(); }},
        {Copy::HOME_PAGE_PASS_AND_PLAY, Shown::Always, true, [this] { showPassAndPlayEntry(); }},
    };
    const MenuEntry belowList[] = {
        {Copy::HOME_PAGE_HOW_TO_PLAY, Shown::Always, false, [this] { showHowToPlay(); }},
        {Copy::HOME_PAGE_STATS_BUTTON, Shown::Always, false,
         [this] { dispatchEvent(RouteEvent(RouteEvent::START_ROUTE, PageEvent::STATS_ROUTE)); }},
        {Copy::HOME_PAGE_SHARE_BUTTON, Shown::WithFacebook, false,
         [this] {
             dispatchEvent(FacebookPostEvent(FacebookPostEvent::POST_TO_FACEBOOK, Copy::GENERIC_FACEBOOK_SHARE_MESSAGE,
                                             Copy::GENERIC_FACEBOOK_SHARE_DESCRIPTION));
         }},
        {Copy::HOME_PAGE_ABOUT_TESSARO, Shown::Always, false, [this] { showAboutTessaro(); }},
        {Copy::HOME_PAGE_HANDS_GUIDE, Shown::Always, false, [this] { showHandsGuide(); }},
        {Copy::HOME_PAGE_BUTTONS_GUIDE, Shown::Always, false, [this] { showButtonsGuide(); }},
    };
    for (const auto& entry : aboveList) {
        // An entry that isn't shown comes back as null and is left out, so the layout can use each
        // stored button unchecked.
        if (auto button = addMenuButton(entry)) {
            _buttonsAboveList.push_back(std::move(button));
        }
    }
    for (const auto& entry : belowList) {
        if (auto button = addMenuButton(entry)) {
            _buttonsBelowList.push_back(std::move(button));
        }
    }
    // Unseen, it keeps the last button off the bottom edge when the menu is scrolled to its end.
    _menuFoot = _mainScroller->content().addNew<platform::Quad>(1, MENU_FOOT * scaleFactor());
    _menuFoot->setAlpha(0);
    _menuFoot->setTouchable(false);
}

std::shared_ptr<Button> HomePage::addMenuButton(const MenuEntry& entry) {
    using Shown = MenuEntry::Shown;
    if ((entry.shown == Shown::Offline && _isConnected) ||
        (entry.shown == Shown::WithFacebook && !_useFacebookSpecificItems)) {
        return nullptr;
    }
    auto button = _mainScroller->content().addNew<Button>(uiFactory(), scaleFactor(), entry.text);
    // A button's origin is its middle, which is why `layOutMenu` adds half a height to each top
    // edge.
    button->setX(stageWidth() / 2.0);
    if (_isConnected || entry.worksOffline) {
        button->onClick(this, entry.action);
    } else {
        button->setAlpha(DIMMED_ALPHA);
        button->setTouchable(false);
    }
    return button;
}

// `top` is the upper edge of the next free place. With scale 1 and a card 100 high it starts at 20
// + 100 + 10 = 130; a button 60 high then gets y 160, and the next one starts at 200.
void HomePage::layOutMenu() {
    const double gap = MENU_GAP * scaleFactor();
    double top = CARD_TOP * scaleFactor() + _playerCard->height() + gap;
    const auto stack = [&top, gap](const Entries& buttons) {
        for (const auto& button : buttons) {
            button->setY(top + button->height() / 2);
            top += button->height() + gap;
        }
    };
    stack(_buttonsAboveList);
    _listBlock->setY(top);
    // An empty list hides its background and takes no room, so the lower buttons follow directly
    // on the upper ones. Otherwise the bottom, measured inside the block, is added to the block's
    // own top.
    if (_listBackground->visible()) {
        top += _listBackground->bounds().bottom() + gap;
    }
    stack(_buttonsBelowList);
    // `top` is already one gap past the last button, so the gap is taken back and the foot begins
    // at that button's lower edge.
    _menuFoot->setY(top - gap);
}

// Also runs for the back button and after a deletion. The screen is switched before the request,
// since a list that arrives while `CreateGame` is set is dropped.
void HomePage::showMainMenu() {
    _currentPage = Screen::MainMenu;
    dispatchEvent(GameListEvent(GameListEvent::REQUEST_ALL));
    _header->backButton().setVisible(false);
    _createScroller->setVisible(false);
    movePlayerCard(*_mainScroller);
    _createScroller->setVerticalScrollPosition(0);
    _mainScroller->setVisible(true);
}

// Makes the card visible again because `hideSliverOfCard` may have hidden it. Rounding gives it a
// whole x: a card 301 wide on a stage of 640 goes to 170, not 169.5.
void HomePage::movePlayerCard(platform::ScrollContainer& scroller) {
    scroller.content().addChild(_playerCard);
    _playerCard->setVisible(true);
    _playerCard->setPosition(std::round((stageWidth() - _playerCard->width()) / 2), CARD_TOP * scaleFactor());
}

// Matches `showPanel`, which puts the panel's top at the logo's bottom: a stage 960 high with the
// logo ending at 130 leaves 830.
double HomePage::helpPanelHeight() const {
    return stageHeight() - logoBottom();
}

void HomePage::showPanel(const std::shared_ptr<BasePanel>& panel) {
    // It covers the header and the menu, and leaves the logo in view.
    panel->setY(logoBottom());
    addChild(panel);
}

void HomePage::showHowToPlay() {
    if (!_howToPlayPanel) {
        _howToPlayPanel =
            std::make_shared<HowToPlayPanel>(scaleFactor(), stageWidth(), helpPanelHeight(), uiFactory(), _is3GS);
    }
    showPanel(_howToPlayPanel);
}

void HomePage::showHandsGuide() {
    if (!_handsGuidePanel) {
        _handsGuidePanel = std::make_shared<HandsGuidePanel>(scaleFactor(), stageWidth(), helpPanelHeight(),
                                                             uiFactory(), _is3GS, _cardFactory);
    }
    showPanel(_handsGuidePanel);
}

void HomePage::showAboutTessaro() {
    if (!_aboutPanel) {
        _aboutPanel =
            std::make_shared<AboutTessaroPanel>(scaleFactor(), stageWidth(), helpPanelHeight(), uiFactory(), _is3GS);
    }
    showPanel(_aboutPanel);
}

void HomePage::showButtonsGuide() {
    if (!_buttonsGuidePanel) {
        _buttonsGuidePanel = std::make_shared<ButtonsGuidePanel>(scaleFactor(), stageWidth(), helpPanelHeight(),
                                                                 uiFactory(), _is3GS, _isiPhone5);
    }
    showPanel(_buttonsGuidePanel);
}

void HomePage::destroy() {
    // Cleared first, so that a list arriving from now on no longer touches the parts being
    // disposed.
    _isBuilt = false;
    // These may be off the page.
    const std::shared_ptr<platform::DisplayObject> detachable[] = {
        _howToPlayPanel,   _handsGuidePanel,  _aboutPanel,       _buttonsGuidePanel, _deleteConfirmation, _emailEntry,
        _emailFormatError, _inviteQuestion,   _messagePanel,     _passAndPlayEntry,  _infoBoxes[0],       _infoBoxes[1],
        _infoBoxes[2],     _sectionTitles[0], _sectionTitles[1], _sectionTitles[2],
    };
    // Panels that were never opened are still null. The player card needs no place here, as it
    // always sits in one of the scrollers once the page is built.
    for (const auto& part : detachable) {
        if (part) {
            part->dispose();
        }
    }
    MenuPage::destroy();
}

}  // namespace tessaro
