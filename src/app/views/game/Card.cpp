/*
 * Draws a playing card from five stacked images and lets a finger drag it. A change of pip, suit,
 * size or joker flag stores the new values and then has composeFace() redo every image, so the
 * parts never mix two faces. The background is dressed first, because its texture gives the width
 * and height by which the other parts are placed. Touches run from handleTouch() through
 * startDrag() and followTouch() to endDrag(), with _isInDrag as their shared state.
 */
#include "app/views/game/Card.h"

#include "app/events/CardDragEvent.h"
#include "app/factories/ICardTextureFactory.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Random.h"
#include "tessaro/constants/CardPips.h"
#include "tessaro/constants/CardSuits.h"

#include <cmath>

namespace tessaro {

using platform::Image;
using platform::Point;
using platform::Texture;
using platform::TouchPhase;

namespace {

constexpr double NAMED_SMALL_JOKER_ALPHA = 0.75;
constexpr double SHINE_ALPHA = 0.6;

// In shares of the face.
constexpr double FIGURE_BOTTOM = 0.95;
constexpr double SUIT_PICTURE_BOTTOM = 0.9;
constexpr double LARGE_PIP_LEFT = 0.1;
constexpr double SHINE_LEFT = 0.05;

// From the nearer edge of the face to the part's centre, in shares of the part's own height.
constexpr double SMALL_PICTURE_INSET = 0.67;
constexpr double LARGE_PIP_INSET = 0.875;
constexpr double SMALL_PIP_INSET = 0.6;

/// Gives the part its texture, and hides a part that has none.
void dress(Image& part, const Texture& texture) {
    part.setTexture(texture);
    part.setVisible(static_cast<bool>(texture));
}

}  // namespace

Card::Card(const ICardTextureFactory& factory, std::string_view pip, std::string_view suit, CardSize size, bool isJoker)
    : _factory(factory),
      _pip(pip),
      _suit(suit),
      _size(size),
      _isJoker(isJoker),
      _background(addNew<Image>(Texture())),
      _centrePicture(addNew<Image>(Texture())),
      _pipPicture(addNew<Image>(Texture())),
      _cornerSuit(addNew<Image>(Texture())),
      _shine(addNew<Image>(Texture())) {
    // Set once here, since composeFace() resets only the background's alpha.
    _shine->setAlpha(SHINE_ALPHA);
    composeFace();
    addEventListener(platform::TouchEvent::TOUCH, this, &Card::handleTouch);
}

Card::Card(const ICardTextureFactory& factory, const CardVO& card, CardSize size)
    : Card(factory, card.pips_toString(), card.suit_toString(), size, card.isJoker) {}

// setSize() passes views of the card's own strings, so each assignment must cope with a source
// that is its own target, as std::string does.
void Card::changeCard(std::string_view pip, std::string_view suit, CardSize size, bool isJoker) {
    _pip = pip;
    _suit = suit;
    _size = size;
    _isJoker = isJoker;
    composeFace();
}

void Card::changeCard(const CardVO& card, CardSize size) {
    changeCard(card.pips_toString(), card.suit_toString(), size, card.isJoker);
}

// Each call renames the view, so a record taken earlier no longer has the view's name.
CardVO Card::toCardVO() {
    CardVO card(suit_toInt(), pips_toInt());
    card.isJoker = _isJoker;
    card.name = platform::formatNumber(platform::Stage::current().random().real());
    setName(card.name);
    return card;
}

// The record's name is not compared, so two records of the same face both match.
bool Card::shows(const CardVO& card) const {
    return _pip == card.pips_toString() && _suit == card.suit_toString() && _isJoker == card.isJoker;
}

double Card::width() const {
    return _background->texture().width();
}

double Card::height() const {
    return _background->texture().height();
}

// The origin is the centre: a face of 100 by 140 spans -50 to 50 across and -70 to 70 down.
platform::Rectangle Card::localBounds() const {
    return {-width() / 2, -height() / 2, width(), height()};
}

platform::DisplayObject* Card::hitTest(Point point) {
    // The card as a whole takes the touch, so that a change of face in mid-drag cannot lose it.
    return DisplayObject::hitTest(point);  // NOLINT(bugprone-parent-virtual-call): past the sprite, on purpose
}

bool Card::isFaceCard() const {
    return _isJoker || pips_toInt() >= CardVO::JACK;
}

// Looks the pips up backwards by comparing with the text that CardVO gives for each rank, so the
// spelling is kept in one place. Text that matches no rank gives NO_PIPS.
int Card::pips_toInt() const {
    if (_pip == CardPips::JOKER) {
        return CardVO::JOKER;
    }
    for (int pips = CardVO::ACE; pips <= CardVO::KING; ++pips) {
        if (CardVO(CardVO::NO_SUIT, pips).pips_toString() == _pip) {
            return pips;
        }
    }
    return CardVO::NO_PIPS;
}

int Card::suit_toInt() const {
    for (const int suit : CardVO::SUITES) {
        if (CardVO(suit).suit_toString() == _suit) {
            return suit;
        }
    }
    return CardVO::NO_SUIT;
}

void Card::composeFace() {
    // Must come first: width() and height() read this texture, and the steps below measure by
    // them.
    dress(*_background, _factory.getBackgroundTexture(isLarge()));
    // Set both ways, because the same view may show a named small joker now and another card
    // later.
    _background->setAlpha(_isJoker && !_pip.empty() && !isLarge() ? NAMED_SMALL_JOKER_ALPHA : 1);
    place(*_background, {});
    composeCentre();
    composePip();
    composeLargeExtras();
}

void Card::composeCentre() {
    // Ranks below the jack share the picture filed under the ace; the jack and those above it have
    // their own.
    const std::string_view key = pips_toInt() >= CardVO::JACK ? std::string_view(_pip) : CardPips::ACE;
    const Texture picture = isBlank() ? Texture() : _factory.getCenterTexture(_suit, key, isLarge(), _isJoker);
    // A named joker keeps the joker's figure, which is as tall as a court card's.
    const double bottom = key == CardPips::ACE && !_isJoker ? SUIT_PICTURE_BOTTOM : FIGURE_BOTTOM;
    // A large card fixes the picture's bottom edge, a small one its centre. On a small face 100
    // high, a picture 40 high gets its top at 100 - 1.17 * 40 = 53.2, so its centre is 26.8, or
    // 0.67 of its height, above the lower edge.
    const double top =
        isLarge() ? bottom * height() - picture.height() : height() - (SMALL_PICTURE_INSET + 0.5) * picture.height();
    dress(*_centrePicture, picture);
    place(*_centrePicture, {(width() - picture.width()) / 2, top});
}

void Card::composePip() {
    const bool isRed = _suit == CardSuits::DIAMONDS || _suit == CardSuits::HEARTS;
    const Texture pip = _pip.empty() ? Texture() : _factory.getPipTexture(isRed ? "red" : "black", _pip, isLarge());
    const double left = isLarge() ? LARGE_PIP_LEFT * width() : (width() - pip.width()) / 2;
    const double inset = isLarge() ? LARGE_PIP_INSET : SMALL_PIP_INSET;
    dress(*_pipPicture, pip);
    // Subtracting a half turns the centre's inset into the top edge's: a small pip 20 high starts
    // 0.1 * 20 = 2 below the top of the face.
    place(*_pipPicture, {left, (inset - 0.5) * pip.height()});
}

void Card::composeLargeExtras() {
    const Texture sign = isLarge() && !_pip.empty() ? _factory.getLargeCornerPipTexture(_suit) : Texture();
    dress(*_cornerSuit, sign);
    // Leaves half the sign's width free at the right: on a face 100 wide, a sign 20 wide runs from
    // 70 to 90.
    place(*_cornerSuit, {width() - 1.5 * sign.width(), sign.height() / 2});

    const Texture shine = isLarge() && !isFaceCard() ? _factory.getShimmerTexture(true) : Texture();
    dress(*_shine, shine);
    place(*_shine, {SHINE_LEFT * width(), height() - shine.height()});
}

// Takes the part's top left as measured from the face's top left. Just that offset is rounded: a
// face 75 wide starts at -37.5, and all its parts share that half pixel.
void Card::place(Image& part, Point topLeft) const {
    // Whole pixels apart, the parts are rounded alike and so do not shift against each other as the card moves.
    part.setPosition(localBounds().topLeft() + Point{std::round(topLeft.x), std::round(topLeft.y)});
}

// Also makes the card touchable and draggable. All state is set before the event goes out, so a
// listener finds the card in its new place and in drag.
void Card::startDrag(Point point) {
    setPosition(point);
    setTouchable(true);
    _isDraggable = true;
    _isInDrag = true;
    dispatchEvent(CardDragEvent(CardDragEvent::STARTED_DRAGGING, sharedFrom(this)));
}

// Does nothing unless a drag is on, so touches that arrive after abandonDrag() have no effect.
// Whoever calls this in mid-drag must see to it that the card has a parent.
void Card::followTouch(const platform::Touch& touch) {
    if (!_isInDrag) {
        return;
    }
    // The event precedes the move, so its listeners still see the card's previous position.
    if (touch.phase == TouchPhase::Moved) {
        dispatchEvent(CardDragEvent(CardDragEvent::IN_DRAGGING, sharedFrom(this)));
        // The finger's place, not its step: the container may be sliding.
        setPosition(touch.locationIn(*parent()));
    } else if (touch.phase != TouchPhase::Began) {
        endDrag(touch);
    }
}

// Clears the flag first, so that listeners find the drag over. This event bubbles, while those for
// the start and the steps are dispatched on the card. It goes out even if no drag was on.
void Card::endDrag(const platform::Touch& touch) {
    _isInDrag = false;
    bubbleEvent(CardDragEvent(CardDragEvent::STOPPED_DRAGGING, sharedFrom(this), touch));
}

// Without a parent there are no coordinates to place the card in. A touch that begins here brings
// the card's centre to the finger.
void Card::handleTouch(const platform::TouchEvent& event) {
    if (!_isDraggable || parent() == nullptr) {
        return;
    }
    if (event.touch.phase == TouchPhase::Began) {
        startDrag(event.touch.locationIn(*parent()));
    } else {
        followTouch(event.touch);
    }
}

}  // namespace tessaro
