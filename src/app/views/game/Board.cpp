/*
 * Draws a board as a stack of layers inside a scroll window and keeps a list beside the layers for
 * the cards, flights, outlines and badges. Cards enter through `addCardToBoard`, which places them
 * on their cell; `setCardsOnBoard` may then lift them into the flying layer, from which `land`
 * brings them down. `displayOutlines` marks lines and adds score badges. Cell positions derive
 * from the size of the slate picture, so that size must be known before a card is laid.
 */
#include "app/views/game/Board.h"

#include "app/factories/ISlateTextureFactory.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/Card.h"
#include "app/views/game/Coinburst.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/NineSliceImage.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

using platform::Milliseconds;
using platform::Point;

namespace {

constexpr int COLUMNS = TessaroRules::BOARD_SLATES_IN_X;
constexpr int ROWS = TessaroRules::BOARD_SLATES_IN_Y;

/// A card sits a little right of its slate's middle, where the slate's shadow leaves it room.
constexpr double CARD_CENTRE_ACROSS = 0.55;

/// How far apart the cards of a fly-in set out, as a share of the window's width.
constexpr double FLY_IN_SPREAD = 1.0 / 7;

/// The slow device class makes larger gestures.
constexpr double SLOW_DEVICE_DOUBLE_TAP_SENSITIVITY = 10;
constexpr double DOUBLE_TAP_SENSITIVITY = 5;

constexpr Milliseconds STEP = CardVO::ANIMATION_TIME;

std::shared_ptr<platform::Sprite> makeLayer(platform::Sprite& parent, Point offset) {
    auto layer = parent.addNew<platform::Sprite>();
    layer->setPosition(offset);
    layer->setTouchable(false);
    return layer;
}

// Takes out the first card listed on the cell and disposes it; an empty cell is left as it is.
void eraseCardAt(std::vector<DroppedCardVO>& cards, int column, int row) {
    const auto found = std::ranges::find_if(cards, [&](const auto& card) { return card.x == column && card.y == row; });
    if (found != cards.end()) {
        // Holds the view past the erase, which destroys the list's own pointer to it.
        const auto view = found->card;
        cards.erase(found);
        view->dispose();
    }
}

}  // namespace

Board::Board(double scaleFactor, const ISlateTextureFactory& slateFactory, int windowWidth, int windowHeight, Zoom zoom,
             const BoardGrid& grid, const ICardTextureFactory& cardFactory, bool is3GS, double cardOverlaySpace,
             const IUITextureFactory& uiFactory)
    : _scaleFactor(scaleFactor),
      _zoom(zoom),
      _cardFactory(cardFactory),
      _uiFactory(uiFactory),
      _windowWidth(windowWidth),
      _windowHeight(windowHeight),
      _scrollWindow(addNew<platform::ScrollContainer>(windowWidth, windowHeight)) {
    _scrollWindow->enableBoardMode();
    _scrollWindow->setDoubleTapAreaSensitivity(is3GS ? SLOW_DEVICE_DOUBLE_TAP_SENSITIVITY
                                                     : DOUBLE_TAP_SENSITIVITY * scaleFactor);
    // Flying cards and badges show beyond the window.
    _scrollWindow->setClipContent(false);
    // Passes the scroll window's double tap on under the board's own event type, so that listeners
    // need not know the window.
    _scrollWindow->addEventListener(
        platform::ScrollContainer::DOUBLE_TAP, this,
        [this](const platform::TouchEvent& event) { dispatchEvent(platform::TouchEvent(DOUBLE_TAP, event.touch)); });

    const auto bases = isLarge() ? slateFactory.largeBoardBases() : slateFactory.smallBoardBases();
    const auto borders = isLarge() ? slateFactory.largeBoardBorders() : slateFactory.smallBoardBorders();
    _contentWidth = bases->width();
    _contentHeight = bases->height();
    // The large board has a fixed margin. The small one is centred in the part of the window that
    // the rack leaves free: slates 300 wide in a window of 320 get a border of 10. The casts drop
    // fractions.
    if (isLarge()) {
        _xBorder = static_cast<int>(LARGE_BOARD_X_BORDER * scaleFactor);
        _yBorder = static_cast<int>(LARGE_BOARD_Y_BORDER * scaleFactor);
    } else {
        _xBorder = static_cast<int>((windowWidth - _contentWidth) / 2);
        _yBorder = static_cast<int>((windowHeight - cardOverlaySpace - _contentHeight) / 2);
    }

    platform::Sprite& content = _scrollWindow->content();
    const Point offset{static_cast<double>(_xBorder), static_cast<double>(_yBorder)};
    // The order of adding is the order of drawing: slates, fixed cards, laid cards, borders,
    // outlines, flying cards. The layers share one offset, so a card keeps its coordinates when it
    // moves between them.
    content.addChild(bases);
    bases->setPosition(offset);
    _staticHolder = makeLayer(content, offset);
    _laidHolder = makeLayer(content, offset);
    content.addChild(borders);
    borders->setPosition(offset);
    _outlinesHolder = makeLayer(content, offset);
    _animatingHolder = makeLayer(content, offset);

    CardList lying;
    for (const auto& row : grid) {
        for (const auto& slate : row) {
            if (slate.cardInSpace) {
                lying.push_back(*slate.cardInSpace);
            }
        }
    }
    // Comes after the layers and the content size are set, since laying a card uses both.
    setCardsOnBoard(lying, Kind::Fixed);

    // Flights end at once when the board leaves the stage, so that no card is left halfway.
    addEventListener(REMOVED_FROM_STAGE, this, &Board::finishFlights);
}

std::shared_ptr<Card> Board::addCardToBoardFromVO(const CardVO& card, Kind kind) {
    const auto view = std::make_shared<Card>(_cardFactory, card, isLarge() ? CardSize::Large : CardSize::Small);
    view->setDraggable(false);
    view->setTouchable(false);
    return addCardToBoard(card.x, card.y, view, kind);
}

std::shared_ptr<Card> Board::addCardToBoard(int column, int row, const std::shared_ptr<Card>& card, Kind kind) {
    card->setPosition(cellPosition(*card, column, row));
    if (kind == Kind::Fixed) {
        // A start card or a swapped joker is reported again on its cell: only the newest shows.
        eraseCardAt(_staticCards, column, row);
        _staticHolder->addChild(card);
        _staticCards.push_back({card, column, row});
    } else {
        _laidHolder->addChild(card);
        _laidCards.push_back({card, column, row});
    }
    return card;
}

Point Board::cellPosition(const Card& card, int column, int row) const {
    // With slates and cards 40 wide, column 2 gives 22 + 80 = 102.
    return {CARD_CENTRE_ACROSS * card.width() + column * slateWidth(), 0.5 * card.height() + row * slateHeight()};
}

void Board::removeCardFromBoard(int column, int row) {
    // The laid card goes first, so a fixed card on the same cell needs a second call.
    const auto laid =
        std::ranges::find_if(_laidCards, [&](const auto& card) { return card.x == column && card.y == row; });
    if (laid != _laidCards.end()) {
        eraseCardAt(_laidCards, column, row);
    } else {
        eraseCardAt(_staticCards, column, row);
    }
}

void Board::removeAllDroppedCardsFromBoard() {
    for (const auto& laid : _laidCards) {
        laid.card->dispose();
    }
    _laidCards.clear();
}

std::shared_ptr<Card> Board::getCardAt(int column, int row) const {
    const auto laid =
        std::ranges::find_if(_laidCards, [&](const auto& card) { return card.x == column && card.y == row; });
    return laid == _laidCards.end() ? nullptr : laid->card;
}

void Board::setCardsOnBoard(const std::optional<CardList>& cards, Kind kind, Animation animation,
                            std::function<void()> onComplete) {
    // Without a list `onComplete` is dropped too, whereas an empty list still runs it after one
    // step.
    if (!cards) {
        return;
    }
    const bool flies = animation == Animation::FlyIn && parent() != nullptr;
    int flown = 0;
    for (const CardVO& card : *cards) {
        // A card off the grid is skipped and uses up no turn in the fly-in.
        if (!TessaroRules::isOnGrid(card.x, card.y)) {
            continue;
        }
        const auto view = addCardToBoardFromVO(card, kind);
        if (flies) {
            flyIn(view, flown++);
        }
    }
    // Card number n, counted from 0, waits n + 1 steps and flies for one. With three cards the
    // last sets out after 3 steps and lands after 4, which is flown + 1.
    const Milliseconds settled = STEP * (flown + 1);
    if (flown > 0 && _lastMoveOutline) {
        // The outline of the last move stays hidden during the flights and fades in once they are
        // over.
        _lastMoveOutline->setAlpha(0);
        _lastMoveOutline->tween(STEP, {.alpha = 1, .delay = settled});
    }
    if (onComplete) {
        after(settled, std::move(onComplete));
    }
}

void Board::flyIn(const std::shared_ptr<Card>& card, int order) {
    // Read before the card is moved to its starting place, because the cell position is the
    // tween's target.
    const Point home = card->position();
    _animatingHolder->addChild(card);
    // Cards set out above the slates, each a seventh of the window further right than the one
    // before: in a window 350 wide, card 2 starts at 100 plus half its width.
    card->setPosition(order * _windowWidth * FLY_IN_SPREAD + card->width() / 2, -card->height() - _yBorder);
    _flyingCards.push_back(card);
    card->tween(STEP, {.x = home.x,
                       .y = home.y,
                       .delay = STEP * (order + 1),
                       // The card's own tween must not keep the card alive.
                       .onComplete = [this, flying = std::weak_ptr(card)] { land(flying.lock()); },
                       .owner = this});
}

void Board::land(const std::shared_ptr<Card>& card) {
    // The tween holds a weak pointer, which gives null once the card is gone.
    if (!card) {
        return;
    }
    std::erase(_flyingCards, card);
    // A card that has left the flying layer in the meantime is not put back on the board.
    if (card->parent() == _animatingHolder.get()) {
        _staticHolder->addChild(card);
    }
}

void Board::finishFlights() {
    // Walks a copy, because `land` erases from `_flyingCards`, which would upset a loop over the
    // list itself.
    for (const auto& card : std::vector(_flyingCards)) {
        card->finishTweens();
    }
}

std::size_t Board::outlineCount() const {
    return _currentMoveOutlines.size() + (_lastMoveOutline ? 1 : 0);
}

void Board::displayOutlines(std::string_view kind, const RackVO* line) {
    if (!isLarge()) {
        return;
    }
    // There is at most one outline of the last move, so a new line replaces it and a null line
    // just removes it.
    if (kind == OUTLINE_LAST_MOVE) {
        if (_lastMoveOutline) {
            _lastMoveOutline->dispose();
            _lastMoveOutline = nullptr;
        }
        if (line != nullptr) {
            _lastMoveOutline = makeOutline(kind, *line);
        }
        return;
    }
    // For the other kinds outlines add up, one for each call. A null line clears them all, valid
    // and invalid alike, together with the badges.
    if (line == nullptr) {
        clearCurrentMoveOutlines();
        return;
    }
    _currentMoveOutlines.push_back(makeOutline(kind, *line));
    // A line that forms no valid hand gets its outline but no score.
    if (line->RackHandFormed != TessaroRules::HAND_INVALID) {
        addBadge(*line);
    }
}

void Board::clearCurrentMoveOutlines() {
    for (const auto& outline : _currentMoveOutlines) {
        outline->dispose();
    }
    _currentMoveOutlines.clear();
    for (const auto& badge : _badges) {
        badge->dispose();
    }
    _badges.clear();
}

std::shared_ptr<platform::NineSliceImage> Board::makeOutline(std::string_view kind, const RackVO& line) const {
    // A kind that is neither the last move nor a valid current one gets the red skin.
    const std::string_view skin = kind == OUTLINE_LAST_MOVE            ? IUITextureFactory::YELLOW_OUTLINE
                                  : kind == OUTLINE_CURRENT_MOVE_VALID ? IUITextureFactory::GREEN_OUTLINE
                                                                       : IUITextureFactory::RED_OUTLINE;
    // The line must hold at least one card, and its cards must run from left to right or from top
    // to bottom, since the size comes from the two ends. From column 2 to column 5 is 5 - 2 + 1 =
    // 4 slates.
    const CardVO& first = line.rackContents.front();
    const CardVO& last = line.rackContents.back();
    const bool across = line.RackType == RackVO::HORIZONTAL_PLAY;
    const bool down = line.RackType == RackVO::VERTICAL_PLAY;
    const int columns = across ? last.x - first.x + 1 : 1;
    const int rows = down ? last.y - first.y + 1 : 1;
    auto outline = _outlinesHolder->addNew<platform::NineSliceImage>(_uiFactory.getOutline(skin));
    outline->setTouchable(false);
    outline->setPosition(first.x * slateWidth(), first.y * slateHeight());
    outline->setWidth(columns * slateWidth());
    outline->setHeight(rows * slateHeight());
    return outline;
}

// Lists the possible corners, best first, and takes the first one that no other badge occupies. A
// line across columns 2 to 5 tries the left edges of columns 6, 5, 4, 3 and 2. Other lines try the
// right edge of their column, from the last row upwards.
void Board::addBadge(const RackVO& line) {
    const CardVO& first = line.rackContents.front();
    const CardVO& last = line.rackContents.back();
    const bool across = line.RackType == RackVO::HORIZONTAL_PLAY;
    std::vector<Point> candidates;
    if (across) {
        for (int column = last.x + 1; column >= first.x; --column) {
            // Whole pixels let the exact comparison below recognise a place worked out for another
            // line.
            candidates.push_back({std::trunc(column * slateWidth()), std::trunc(last.y * slateHeight())});
        }
    } else {
        for (int row = last.y; row >= first.y; --row) {
            candidates.push_back({std::trunc((last.x + 1) * slateWidth()), std::trunc(row * slateHeight())});
        }
    }
    // When every candidate is taken, the badge shares the last one, at the start of the line.
    Point place = candidates.back();
    for (const Point candidate : candidates) {
        const bool taken =
            std::ranges::any_of(_badges, [&](const auto& badge) { return badge->position() == candidate; });
        if (!taken) {
            place = candidate;
            break;
        }
    }
    auto badge = _scrollWindow->content().addNew<Coinburst>(_scaleFactor, _uiFactory);
    badge->setScore(platform::formatNumber(line.RackScore));
    badge->setPosition(place);
    _badges.push_back(std::move(badge));
}

void Board::scrollTo(double fx, double fy) {
    if (!isLarge()) {
        _scrollWindow->setHorizontalScrollPosition(0);
        _scrollWindow->setVerticalScrollPosition(0);
        return;
    }
    // The lower limit of 0 also serves `std::clamp`, whose upper bound must not lie below its
    // lower one when the content is smaller than the window.
    const double maximumX = std::max(0.0, _contentWidth - _windowWidth + _xBorder);
    const double maximumY = std::max(0.0, _contentHeight - _windowHeight + _yBorder);
    // With content 1000 wide, a window of 320 and a border of 50, the maximum is 730. A share of
    // 0.5 scrolls to 500 - 160 = 340, 0.1 gives -60 and stops at 0, and 0.9 gives 740 and stops at
    // 730.
    _scrollWindow->setHorizontalScrollPosition(std::clamp(fx * _contentWidth - _windowWidth / 2, 0.0, maximumX));
    _scrollWindow->setVerticalScrollPosition(std::clamp(fy * _contentHeight - _windowHeight / 2, 0.0, maximumY));
}

}  // namespace tessaro
