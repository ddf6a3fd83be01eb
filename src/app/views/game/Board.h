#pragma once

#include "app/vos/DroppedCardVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "tessaro/TessaroRules.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class NineSliceImage;
class ScrollContainer;
}  // namespace platform

namespace tessaro {

class Card;
class Coinburst;
class ICardTextureFactory;
class ISlateTextureFactory;
class IUITextureFactory;
struct RackVO;

/// One view of the board with the cards on it: the whole board, or a zoomed one that pans. It keeps the cards of
/// earlier moves apart from those laid in the turn being built, outlines lines on the zoomed board, and flies the
/// cards of a move in from above. The slates are the factory's shared pictures, which the board only borrows.
class Board final : public platform::Sprite {
public:
    /// Sent on the board with the touch that ended the second tap.
    static constexpr platform::EventType<platform::TouchEvent> DOUBLE_TAP{"boardDoubleTap"};

    static constexpr std::string_view OUTLINE_LAST_MOVE = "outline";
    static constexpr std::string_view OUTLINE_CURRENT_MOVE_INVALID = "outlineCurrentMoveInvalid";
    static constexpr std::string_view OUTLINE_CURRENT_MOVE_VALID = "outlineCurrentMoveValid";

    /// The margin around the zoomed board's slates, in design pixels.
    static constexpr double LARGE_BOARD_X_BORDER = 50;
    static constexpr double LARGE_BOARD_Y_BORDER = 50;

    enum class Zoom { Small, Large };
    /// A fixed card is one of an earlier move; a laid one belongs to the move being built.
    enum class Kind { Laid, Fixed };
    enum class Animation { None, FlyIn };

    /// `cardOverlaySpace` is the height at the bottom of the window that the rack's cards cover. The board draws every
    /// card that lies in `grid` now, and reads it no more. The factories outlive the board.
    Board(double scaleFactor, const ISlateTextureFactory& slateFactory, int windowWidth, int windowHeight, Zoom zoom,
          const BoardGrid& grid, const ICardTextureFactory& cardFactory, bool is3GS, double cardOverlaySpace,
          const IUITextureFactory& uiFactory);

    /// Makes a view of the card, not draggable, and lays it on the card's cell.
    std::shared_ptr<Card> addCardToBoardFromVO(const CardVO& card, Kind kind = Kind::Laid);
    /// A fixed card takes the place of a fixed card that lay on the same cell.
    std::shared_ptr<Card> addCardToBoard(int column, int row, const std::shared_ptr<Card>& card,
                                         Kind kind = Kind::Laid);

    /// Takes away the laid card on the cell, or else its fixed card.
    void removeCardFromBoard(int column, int row);
    void removeAllDroppedCardsFromBoard();

    /// Lays the cards that lie on the grid; no list, nothing at all. With `FlyIn`, a board that has a parent flies them
    /// in one after another. `onComplete` runs when the last has landed, or after one step when none flies.
    void setCardsOnBoard(const std::optional<CardList>& cards, Kind kind = Kind::Laid,
                         Animation animation = Animation::None, std::function<void()> onComplete = {});

    /// Outlines `line`, or without one clears the outlines of that kind. The small board ignores it.
    void displayOutlines(std::string_view kind, const RackVO* line = nullptr);

    /// Pans the zoomed board so that this point of the slates, as shares of their size, lies near the middle.
    void scrollTo(double fx, double fy);

    /// The laid card on that cell, or null.
    [[nodiscard]] std::shared_ptr<Card> getCardAt(int column, int row) const;

    [[nodiscard]] bool isLarge() const { return _zoom == Zoom::Large; }

    /// Where the slates begin inside the panned content, in whole pixels.
    [[nodiscard]] int xBorder() const { return _xBorder; }
    [[nodiscard]] int yBorder() const { return _yBorder; }
    [[nodiscard]] double myContentWidth() const { return _contentWidth; }
    [[nodiscard]] double myContentHeight() const { return _contentHeight; }
    [[nodiscard]] double slateWidth() const { return _contentWidth / TessaroRules::BOARD_SLATES_IN_X; }
    [[nodiscard]] double slateHeight() const { return _contentHeight / TessaroRules::BOARD_SLATES_IN_Y; }

    /// The layer of laid cards, whose origin is the top left corner of the slates.
    [[nodiscard]] platform::Sprite& contentContainer() const { return *_laidHolder; }
    [[nodiscard]] platform::ScrollContainer& scrollWindow() const { return *_scrollWindow; }

    /// The window, whatever lies in it.
    [[nodiscard]] double width() const override { return _windowWidth; }
    [[nodiscard]] double height() const override { return _windowHeight; }

    /// What the board holds, for those that check it: fixed cards, then laid ones, each in the order placed.
    [[nodiscard]] const std::vector<DroppedCardVO>& fixedCards() const { return _staticCards; }
    [[nodiscard]] const std::vector<DroppedCardVO>& laidCards() const { return _laidCards; }
    [[nodiscard]] std::size_t flyingCardCount() const { return _flyingCards.size(); }
    [[nodiscard]] std::size_t outlineCount() const;
    [[nodiscard]] const std::vector<std::shared_ptr<Coinburst>>& scoreBadges() const { return _badges; }

private:
    [[nodiscard]] platform::Point cellPosition(const Card& card, int column, int row) const;
    [[nodiscard]] std::shared_ptr<platform::NineSliceImage> makeOutline(std::string_view kind,
                                                                        const RackVO& line) const;
    void addBadge(const RackVO& line);
    void flyIn(const std::shared_ptr<Card>& card, int order);
    void land(const std::shared_ptr<Card>& card);
    void finishFlights();
    void clearCurrentMoveOutlines();

    double _scaleFactor;
    Zoom _zoom;
    const ICardTextureFactory& _cardFactory;
    const IUITextureFactory& _uiFactory;
    double _windowWidth;
    double _windowHeight;
    double _contentWidth = 0;
    double _contentHeight = 0;
    int _xBorder = 0;
    int _yBorder = 0;

    std::shared_ptr<platform::ScrollContainer> _scrollWindow;
    std::shared_ptr<platform::Sprite> _staticHolder;
    std::shared_ptr<platform::Sprite> _laidHolder;
    std::shared_ptr<platform::Sprite> _outlinesHolder;
    std::shared_ptr<platform::Sprite> _animatingHolder;

    std::vector<DroppedCardVO> _staticCards;
    std::vector<DroppedCardVO> _laidCards;
    std::vector<std::shared_ptr<Card>> _flyingCards;
    std::shared_ptr<platform::DisplayObject> _lastMoveOutline;
    std::vector<std::shared_ptr<platform::DisplayObject>> _currentMoveOutlines;
    std::vector<std::shared_ptr<Coinburst>> _badges;
};

}  // namespace tessaro
