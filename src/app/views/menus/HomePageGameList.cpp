/*
 * Draws the player's games inside the main menu and handles joining and deleting them. A loading
 * title and icon fill the block until the first list comes; from then on each list replaces all
 * rows. Rows are placed from top to bottom, each step handing on the height at which the next
 * begins, and the final height sizes the background that the menu layout measures. The ID of a
 * game to delete travels in button names, from the row's delete button to the confirmation's Okay
 * button and from there into the event.
 */
#include "app/constants/TessaroCopyConstants.h"
#include "app/events/GameListEvent.h"
#include "app/events/GameUpdateEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/events/LoadingStatusEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/menus/GameListOrder.h"
#include "app/views/menus/HomePage.h"
#include "app/views/textfields/GameText.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;
namespace Constants = TessaroGameConstants;

/// The list is this much narrower than the stage.
constexpr double LIST_NARROWING = 150;
constexpr double LOADING_BLOCK_HEIGHT = 185;
constexpr double LOADING_TITLE_TOP = 10;
constexpr double LOADING_ICON_SCALE = 0.75;

constexpr double TITLE_FONT_SIZE = 36;
// The height of a title's box in font sizes: 54 for a font of 36 at scale 1.
constexpr double TITLE_LINES = 1.5;
constexpr double FIRST_TITLE_EXTRA_GAP = 10;
constexpr double GAP_UNDER_TITLE = 5;

constexpr double ENTRIES_TOP = 10;
constexpr double ENTRY_GAP = 10;
/// In screen pixels.
constexpr double LIST_BOTTOM_MARGIN = 20;

/// A finished game's entry makes room for its delete button.
constexpr double NARROWED_ENTRY = 0.85;
constexpr double DELETE_BUTTON_SIZE = 75.2;
constexpr double DELETE_BUTTON_GAP = 8;
constexpr std::string_view DELETE_NAME_PREFIX = "delete";
constexpr std::string_view NAME_SEPARATOR = "__";

/// The label keeps clear of the icons at either end, by this much beyond the mode's icon.
constexpr double LABEL_ICON_GAP = 25;
/// In screen pixels: the room that a label must leave in its box.
constexpr double LABEL_SPARE = 15;
constexpr std::size_t SHORTEST_CUT_LABEL = 4;
constexpr std::size_t LETTERS_CUT_AT_ONCE = 4;
constexpr std::string_view CUT_MARK = "...";
constexpr double FONT_SIZE_STEP = 2;
constexpr double SMALLEST_LABEL_FONT = 10;

/// Which section title a game's state has, if any.
std::optional<std::size_t> sectionOf(const GameVO& game) {
    // The numbers returned are positions in `_sectionTitles` and must keep to the order of the
    // texts in `buildSectionTitles`.
    if (game.gameState == Constants::GAMESTATE_PLAYING) {
        return 0;
    }
    if (game.gameState == Constants::GAMESTATE_PREPARING) {
        return 1;
    }
    if (game.gameState == Constants::GAMESTATE_OVER) {
        return 2;
    }
    // A game in another state still gets its entry, only without a title.
    return std::nullopt;
}

/// The label without its first cut mark.
std::string uncut(const std::string& label) {
    // Turns "abcd..." into "abcd". The first mark goes wherever it stands, so "wait...now" becomes
    // "waitnow".
    const auto cut = label.find(CUT_MARK);
    return cut == std::string::npos ? label : label.substr(0, cut) + label.substr(cut + CUT_MARK.size());
}

}  // namespace

void HomePage::buildLoadingBlock() {
    const double width = stageWidth() - LIST_NARROWING * scaleFactor();
    _listBlock = _mainScroller->content().addNew<platform::Sprite>();
    _listBackground = uiFactory().getGenericPanelBackground();
    _listBackground->setTouchable(false);
    // At scale 1 a stage of 640 gives a width of 490 and an x of 75. The background starts at y 0
    // of the block, so its bottom is also the height that `layOutMenu` adds.
    _listBackground->setPosition(std::round((stageWidth() - width) / 2), 0);
    _listBackground->setWidth(width);
    _listBackground->setHeight(LOADING_BLOCK_HEIGHT * scaleFactor());
    _listBlock->addChild(_listBackground);

    _loadingTitle = makeGameText(width, TITLE_LINES * TITLE_FONT_SIZE * scaleFactor(), Copy::HOME_PAGE_LOADING_GAMES,
                                 TITLE_FONT_SIZE * scaleFactor());
    _loadingTitle->setTouchable(false);
    _listBlock->addChild(_loadingTitle);
    _loadingTitle->setPosition(_listBackground->x(), LOADING_TITLE_TOP * scaleFactor());

    _loadingIcon = _listBlock->addNew<LoadingIcon>(uiFactory());
    _loadingIcon->setScale(LOADING_ICON_SCALE);
    // The icon goes midway between the title and the block's foot: with a title ending at 64 in a
    // block of 185, at 124.5.
    const double titleBottom = _loadingTitle->bounds().bottom();
    _loadingIcon->setPosition(stageWidth() / 2.0, (titleBottom + _listBackground->height()) / 2);
}

// Only the first list finds something to discard; afterwards both pointers are null and the call
// does nothing.
void HomePage::discardLoadingBlock() {
    if (const auto title = std::exchange(_loadingTitle, nullptr)) {
        title->dispose();
    }
    if (const auto icon = std::exchange(_loadingIcon, nullptr)) {
        icon->dispose();
    }
}

// The titles are made once and have no parent until `placeSectionTitle` adds them to the block.
void HomePage::buildSectionTitles() {
    const std::string_view titles[] = {Copy::HOME_PAGE_CURRENT_GAMES, Copy::HOME_PAGE_PREPARING_GAMES,
                                       Copy::HOME_PAGE_FINISHED_GAMES};
    for (std::size_t index = 0; index < _sectionTitles.size(); ++index) {
        _sectionTitles[index] = makeGameText(_listBackground->width(), TITLE_LINES * TITLE_FONT_SIZE * scaleFactor(),
                                             titles[index], TITLE_FONT_SIZE * scaleFactor());
        _sectionTitles[index]->setTouchable(false);
        _sectionTitles[index]->setX(_listBackground->x());
    }
}

void HomePage::buildDeleteConfirmation() {
    constexpr double BUTTON_WIDTH = 242;
    _deleteConfirmation =
        std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3GS);
    _deleteConfirmation->setDisableBackground(true);
    // Kept as a member because `confirmDelete` writes the row's name on it.
    _deleteOkay = _deleteConfirmation->addButton(Copy::BUTTON_TEXT_OKAY, BUTTON_WIDTH);
    _deleteOkay->onClick(this, &HomePage::deleteConfirmed);
    _deleteConfirmation->addDismissButton(Copy::BUTTON_TEXT_CANCEL, BUTTON_WIDTH);
}

void HomePage::updateListOfGames(GameList& games) {
    // Dropping a list on the create-game screen loses nothing, since `showMainMenu` requests all
    // games again.
    if (!_isBuilt || _currentPage == Screen::CreateGame) {
        return;
    }
    // Titles are only detached, because they are used again for the new list. Entries and delete
    // buttons, which share one vector, are disposed and made anew.
    for (const auto& title : _sectionTitles) {
        _listBlock->removeChild(title);
    }
    discardLoadingBlock();
    for (const auto& entry : std::exchange(_createdGameButtons, {})) {
        entry->dispose();
    }

    sortGameList(games);
    double top = ENTRIES_TOP * scaleFactor();
    std::array<bool, 3> titled{};
    for (const auto& game : games) {
        if (!game) {
            continue;
        }
        top = placeSectionTitle(*game, top, titled);
        // With scale 1, an entry 80 high placed at 10 lets the next row begin at 100.
        top += addEntry(*game, top)->height() + ENTRY_GAP * scaleFactor();
    }
    // Visibility and height must both be set before `layOutMenu`, which reads them to place the
    // lower buttons. The scroller is readjusted last, when everything has its final place.
    _listBackground->setVisible(!_createdGameButtons.empty());
    _listBackground->setHeight(top + LIST_BOTTOM_MARGIN);

    layOutMenu();
    _mainScroller->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    _mainScroller->readjustLayout();
    if (_isConnected) {
        dispatchEvent(GameListEvent(GameListEvent::LISTEN_FOR_UPDATES_TO_INDIVIDUAL_GAMES));
    }
}

// Gives `top` back unchanged if the state has no title or its title is already placed.
double HomePage::placeSectionTitle(const GameVO& game, double top, std::array<bool, 3>& titled) {
    const auto section = sectionOf(game);
    if (!section || titled.at(*section)) {
        return top;
    }
    // Asked before the flag below is set, so only the list's first title gets the extra gap. At
    // scale 1 a title due at 10 moves to 20; if it is 54 high, the entries go on at 74 + 5 = 79.
    if (std::ranges::none_of(titled, std::identity{})) {
        top += FIRST_TITLE_EXTRA_GAP * scaleFactor();
    }
    titled.at(*section) = true;
    const auto& title = _sectionTitles.at(*section);
    title->setY(top);
    _listBlock->addChild(title);
    return title->bounds().bottom() + GAP_UNDER_TITLE * scaleFactor();
}

std::shared_ptr<GameButton> HomePage::addEntry(const GameVO& game, double top) {
    const auto entry =
        _listBlock->addNew<GameButton>(uiFactory(), scaleFactor(), game.gameMode, game.isMyTurn,
                                       GameButton::ENTRY_WIDTH, GameButton::ENTRY_HEIGHT, gameEntryLabel(game));
    _createdGameButtons.push_back(entry);
    entry->setName(game.gameID);
    // The handler holds its own copy of the ID, because it outlives this call and `game` is only a
    // reference.
    entry->onClick(this, [this, gameID = game.gameID] {
        dispatchEvent(LoadingStatusEvent(LoadingStatusEvent::START));
        dispatchEvent(JoinOrLeaveRoomEvent(JoinOrLeaveRoomEvent::PRE_JOIN_ROOM, gameID));
    });

    // The origin stays at the middle of the full width, however narrow the entry becomes.
    const double halfWidth = entry->width() / 2;
    double rowWidth = entry->width();
    if (game.gameState == Constants::GAMESTATE_OVER) {
        entry->setSize(NARROWED_ENTRY * GameButton::ENTRY_WIDTH, GameButton::ENTRY_HEIGHT);
        rowWidth = entry->width() + (DELETE_BUTTON_GAP + DELETE_BUTTON_SIZE) * scaleFactor();
    }
    // Entry and delete button are centred as one row. At scale 1, a full width of 400 shrinks to
    // 340 and the row measures 340 + 8 + 75.2 = 423.2; on a stage of 640 it starts at 108, and the
    // entry's x is 108 + 200 = 308.
    const double left = std::round((stageWidth() - rowWidth) / 2);
    entry->setPosition(left + halfWidth, top + entry->height() / 2);
    // Comes after the resizing, as it measures the entry's current width and skin.
    fitLabel(*entry);
    if (game.gameState == Constants::GAMESTATE_OVER) {
        addDeleteButton(game, *entry);
    }
    return entry;
}

std::shared_ptr<Button> HomePage::addDeleteButton(const GameVO& game, GameButton& entry) {
    const auto button =
        _listBlock->addNew<Button>(uiFactory(), scaleFactor(), "", DELETE_BUTTON_SIZE, DELETE_BUTTON_SIZE,
                                   uiFactory().getImage(IUITextureFactory::DELETE_GAME_BUTTON_BACKGROUND));
    _createdGameButtons.push_back(button);
    button->setName(std::string(DELETE_NAME_PREFIX) + std::string(NAME_SEPARATOR) + game.gameID);
    // A narrowed entry's origin is not its middle, so the right edge is counted from the skin's
    // left edge. With x 308, skin x -200 and width 340 it lies at 448, and the delete button's
    // middle at 448 + 8 + 37.6 = 493.6.
    const double entryRight = entry.x() + entry.skin().x() + entry.width();
    button->setPosition(entryRight + DELETE_BUTTON_GAP * scaleFactor() + button->width() / 2, entry.y());
    // Captured by reference: a shared pointer in the button's own handler would keep the button
    // alive for good.
    button->onClick(this, [this, &button = *button] { confirmDelete(button); });
    return button;
}

void HomePage::fitLabel(GameButton& entry) const {
    platform::TextField& label = entry.label();
    label.setAutoScale(false);
    // Clear of the mode's icon on the left, and as far from the right edge, where the turn mark goes.
    const double inset = entry.gameIcon().bounds().right() - entry.skin().x() + LABEL_ICON_GAP * scaleFactor();
    label.setX(entry.skin().x() + inset);
    // The same inset is taken off at both ends: an entry 340 wide with an inset of 70 leaves 200
    // for the label.
    label.setWidth(entry.width() - 2 * inset);

    const auto fits = [&label] {
        const platform::Rectangle text = label.textBounds();
        // A height under two font sizes means that the text has not wrapped onto a second line.
        return text.width + LABEL_SPARE <= label.width() && text.height < 2 * label.fontSize();
    };
    // Shortens first and shrinks the font after that. "abcdefghij" becomes "abcdef...", then
    // "abcde..." and "abcd...": later cuts take one letter each, because the mark's three
    // characters count among the four. With four letters left, the font goes down in steps of 2.
    // The loop ends once the font is 10 or less, even if the text still doesn't fit.
    while (!fits() && label.fontSize() > SMALLEST_LABEL_FONT) {
        if (const std::string whole = uncut(label.text()); platform::characterCount(whole) > SHORTEST_CUT_LABEL) {
            // Can't go below zero: the label is at least as long as its uncut form, which has five
            // characters or more here.
            const std::size_t kept = platform::characterCount(label.text()) - LETTERS_CUT_AT_ONCE;
            label.setText(platform::firstCharacters(label.text(), kept) + std::string(CUT_MARK));
        } else {
            label.setFontSize(label.fontSize() - FONT_SIZE_STEP);
        }
    }
}

// One panel serves all rows. The name is overwritten on each showing, so cancelling leaves nothing
// to undo.
void HomePage::confirmDelete(const Button& deleteButton) {
    _deleteOkay->setName(deleteButton.name());
    _deleteConfirmation->setText(Copy::HOME_PAGE_DELETE_GAME);
    addChild(_deleteConfirmation);
}

void HomePage::deleteConfirmed() {
    _deleteConfirmation->dismiss(true);
    const std::string& name = _deleteOkay->name();
    // The prefix contains no separator, so the first one found ends it, and an ID with its own
    // "__" survives: "delete__a__b" gives "a__b". Without a separator the ID is empty.
    const auto separator = name.find(NAME_SEPARATOR);
    const auto game = std::make_shared<GameVO>();
    game->gameID = separator == std::string::npos ? "" : name.substr(separator + NAME_SEPARATOR.size());
    game->gameState = Constants::GAMESTATE_OVER;
    dispatchEvent(GameUpdateEvent(GameUpdateEvent::DELETE_GAME, game));
    // Requests the games again after the deletion has been sent; the row stays until the next list
    // is drawn.
    showMainMenu();
}

}  // namespace tessaro
