#pragma once

#include "platform/display/Sprite.h"
#include "tessaro/vo/gamevo/CardVO.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Image;
class TouchEvent;
struct Touch;
}  // namespace platform

namespace tessaro {

class ICardTextureFactory;

enum class CardSize { Small, Large };

/// The view of one playing card, wherever one is shown. Its position is that of its centre. A draggable card follows
/// the finger and reports the drag with `CardDragEvent`s.
class Card final : public platform::Sprite {
public:
    /// `pip` is one of `CardPips` and `suit` one of `CardSuits`. With both empty the card is an unnamed joker, or else
    /// blank. The factory outlives the card.
    Card(const ICardTextureFactory& factory, std::string_view pip, std::string_view suit, CardSize size,
         bool isJoker = false);
    Card(const ICardTextureFactory& factory, const CardVO& card, CardSize size);

    /// A blank card.
    Card(const ICardTextureFactory& factory, CardSize size) : Card(factory, {}, {}, size) {}

    void makeSmall() { setSize(CardSize::Small); }
    void makeLarge() { setSize(CardSize::Large); }
    void setSize(CardSize size) { changeCard(_pip, _suit, size, _isJoker); }
    void changeCard(std::string_view pip, std::string_view suit, CardSize size, bool isJoker);
    void changeCard(const CardVO& card, CardSize size);

    /// A record of this card, off the board. Record and view get the same fresh random name, which ties them together.
    [[nodiscard]] CardVO toCardVO();

    /// Whether the card has the record's pips, suit and joker flag.
    [[nodiscard]] bool shows(const CardVO& card) const;

    /// The size of the face, whatever the card's scale.
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    /// Moves the centre to `point`, in the parent's coordinates, and begins a drag.
    void startDrag(platform::Point point);

    /// Takes a drag one step on, or ends it. For drags whose touch did not begin on the card.
    void followTouch(const platform::Touch& touch);
    void endDrag(const platform::Touch& touch);

    /// Lets go of the finger without an event.
    void abandonDrag() { _isInDrag = false; }
    [[nodiscard]] bool isInDrag() const { return _isInDrag; }

    [[nodiscard]] bool isDraggable() const { return _isDraggable; }
    void setDraggable(bool draggable) { _isDraggable = draggable; }

    [[nodiscard]] const std::string& pip() const { return _pip; }
    [[nodiscard]] const std::string& suit() const { return _suit; }
    [[nodiscard]] bool isJoker() const { return _isJoker; }
    [[nodiscard]] bool isBlank() const { return _pip.empty() && !_isJoker; }
    [[nodiscard]] CardSize size() const { return _size; }
    [[nodiscard]] bool isLarge() const { return _size == CardSize::Large; }

    /// True for a jack, a queen, a king, a joker and a blank card.
    [[nodiscard]] bool isFaceCard() const;

    /// As `CardVO` numbers them. A card without pips gives `CardVO::JOKER`, a blank one too.
    [[nodiscard]] int pips_toInt() const;
    [[nodiscard]] int suit_toInt() const;

    [[nodiscard]] platform::Rectangle localBounds() const override;
    [[nodiscard]] DisplayObject* hitTest(platform::Point point) override;

private:
    void composeFace();
    void composeCentre();
    void composePip();
    void composeLargeExtras();
    void place(platform::Image& part, platform::Point topLeft) const;
    void handleTouch(const platform::TouchEvent& event);

    const ICardTextureFactory& _factory;
    std::string _pip;
    std::string _suit;
    CardSize _size;
    bool _isJoker;
    bool _isDraggable = false;
    bool _isInDrag = false;

    std::shared_ptr<platform::Image> _background;
    std::shared_ptr<platform::Image> _centrePicture;
    std::shared_ptr<platform::Image> _pipPicture;
    std::shared_ptr<platform::Image> _cornerSuit;
    std::shared_ptr<platform::Image> _shine;
};

}  // namespace tessaro
