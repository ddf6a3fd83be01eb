/*
 * Lets the player turn a joker into a named card by dragging a knob for the pips and touching a
 * suit. Both controls end in `choose`, which records the pick in `_selected` and brings the large
 * card, the value text and the suit buttons into line with it. The constructor lays everything out
 * from the active area, then from the value text. `currentCard` has to be set before the panel
 * goes on stage, because `addedToStage` takes the opening face from it. Okay writes the face into
 * that card and announces it, while Cancel only announces itself.
 */
#include "app/views/game/JokerPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CardEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/Card.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace tessaro {

namespace {

// Indexed by pips less `CardVO::ACE`, so the order must run from ace to king. The length also sets
// the number of steps on the slider.
constexpr std::array PIP_NAMES{"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                               "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
constexpr int STEPS = PIP_NAMES.size();

/// By suit.
constexpr std::array SUIT_TEXTURES{IUITextureFactory::CLUB_CARD, IUITextureFactory::DIAMOND_CARD,
                                   IUITextureFactory::HEART_CARD, IUITextureFactory::SPADE_CARD};

constexpr double AREA_WIDTH = 600;
constexpr double AREA_HEIGHT = 590;
constexpr double AREA_TOP = 120;

// Counted from the top left corner of the box.
constexpr platform::Rectangle EXPLANATION_BOX{7, 30, 590, 100};
constexpr platform::Rectangle INSTRUCTION_BOX{55, 122, 480, 90};
constexpr platform::Rectangle VALUE_BOX{55, 250, 500, 52};
constexpr double SMALL_FONT_SIZE = 20;
constexpr double LARGE_FONT_SIZE = 30;

constexpr double TRACK_WIDTH = 340;
constexpr double TRACK_HEIGHT = 10;
/// From the chosen card's left edge to the track's, in card widths.
constexpr double TRACK_INDENT = 1.5;
/// Below the value text.
constexpr double TRACK_DROP = 50;
constexpr platform::Milliseconds SLIDE_TIME{500};

constexpr double SUIT_GAP = 23;
constexpr double UNCHOSEN_SUIT_ALPHA = 0.5;

constexpr double BUTTON_WIDTH = 215;
constexpr double BUTTON_HEIGHT = 75;

}  // namespace

JokerPanel::JokerPanel(double scaleFactor, int stageWidth, int stageHeight, const ICardTextureFactory& cardFactory,
                       const IUITextureFactory& uiFactory, bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS) {
    // At a scale of 0.5 on a stage 320 wide, the area is 300 wide and starts at x = 10.
    const double width = AREA_WIDTH * scaleFactor;
    // Has to come before the texts, since `addText` places them relative to the active area.
    setActiveArea({(stageWidth - width) / 2, AREA_TOP * scaleFactor, width, AREA_HEIGHT * scaleFactor});
    flattenContent().setTouchable(true);

    addText(EXPLANATION_BOX, TessaroCopyConstants::JOKER_PANEL_EXPLANATION, SMALL_FONT_SIZE);
    addText(INSTRUCTION_BOX, TessaroCopyConstants::JOKER_PANEL_INSTRUCTION, LARGE_FONT_SIZE);
    // Empty until `choose` fills it, but its box already serves to place the card and the
    // controls.
    _valueText = addText(VALUE_BOX, {}, LARGE_FONT_SIZE);

    // The card hangs from the value text's bottom left corner, and the controls stand to its right.
    _displayCard = addNew<Card>(cardFactory, CardSize::Large);
    const platform::Rectangle value = _valueText->bounds();
    // A card is positioned by its centre, hence the added halves.
    _displayCard->setPosition(value.x + _displayCard->width() / 2, value.bottom() + _displayCard->height() / 2);
    // With a card 80 wide the track starts 120 from the text's left edge, which leaves 40 beside
    // the card.
    const platform::Point trackStart{value.x + TRACK_INDENT * _displayCard->width(),
                                     value.bottom() + TRACK_DROP * scaleFactor};
    addSlider(trackStart);
    addSuitButtons(trackStart);

    addButton(TessaroCopyConstants::BUTTON_TEXT_OKAY, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, &JokerPanel::confirm);
    addButton(TessaroCopyConstants::BUTTON_TEXT_CANCEL, BUTTON_WIDTH, BUTTON_HEIGHT)
        ->onClick(this, &JokerPanel::cancel);
}

void JokerPanel::dispose() {
    _currentCard.reset();
    BasePanel::dispose();
}

// Each showing starts afresh from the joker's face, so an earlier pick does not linger. Suit and
// pips fall back separately: a card with pips but no suit keeps its pips and opens as a club.
void JokerPanel::addedToStage() {
    const CardVO named = _currentCard ? CardVO(_currentCard->suit_toInt(), _currentCard->pips_toInt()) : CardVO();
    choose(named.suit == CardVO::NO_SUIT ? CardVO::CLUBS : named.suit,
           named.pips_toString().empty() ? CardVO::ACE : named.pips);
    // A slide still running from an earlier touch would carry the knob away from the place set
    // next.
    _scrobber->killTweens();
    _scrobber->setX(placeOf(_selected.pips));
    BasePanel::addedToStage();
}

std::shared_ptr<platform::TextField> JokerPanel::addText(const platform::Rectangle& box, std::string_view text,
                                                         double fontSize) {
    auto field = makeGameText(box.width * scaleFactor(), box.height * scaleFactor(), text, fontSize * scaleFactor());
    field->setPosition(activeArea().topLeft() + box.topLeft() * scaleFactor());
    addChild(field);
    return field;
}

void JokerPanel::addSlider(platform::Point start) {
    const auto track = uiFactory().getScrobBarBackground();
    track->setPosition(start);
    track->setWidth(TRACK_WIDTH * scaleFactor());
    track->setHeight(TRACK_HEIGHT * scaleFactor());
    addChild(track);

    _scrobber = uiFactory().getImage(IUITextureFactory::SCROBBER);
    _scrobber->setName(std::string(IUITextureFactory::SCROBBER));
    _scrobber->setY(track->bounds().centre().y - _scrobber->height() / 2);
    _scrobber->addEventListener(platform::TouchEvent::TOUCH, this, &JokerPanel::handleScrobberTouch);
    addChild(_scrobber);

    _lowBoundX = start.x;
    // Half a knob short of the track's right end, so that a knob centred there ends flush with it.
    // With a track from 100 to 440 and a knob 40 wide, the range is 100 to 420.
    _highBoundX = track->bounds().right() - _scrobber->width() / 2;
}

void JokerPanel::addSuitButtons(platform::Point start) {
    // The suit's number is at once the index of its texture, its column and its place in
    // `_suitButtons`, so the values in `SUITES` must stay within 0 to 3.
    for (const int suit : CardVO::SUITES) {
        const auto button = uiFactory().getImage(SUIT_TEXTURES[suit]);
        button->setName(std::string(SUIT_TEXTURES[suit]));
        button->setPosition(start.x + suit * (button->width() + SUIT_GAP * scaleFactor()),
                            start.y + button->height() / 2);
        button->addEventListener(platform::TouchEvent::TOUCH, this, [this, suit](const platform::TouchEvent& event) {
            // Reacts to the finger going down, not to its release, and keeps the pips.
            if (event.touch.phase == platform::TouchPhase::Began) {
                choose(suit, _selected.pips);
            }
        });
        addChild(button);
        _suitButtons[suit] = button;
    }
}

// The choice follows the knob during the drag. Any phase but Began and Moved counts as letting go,
// which only settles the knob on the place of the pips already chosen.
void JokerPanel::handleScrobberTouch(const platform::TouchEvent& event) {
    if (event.touch.phase == platform::TouchPhase::Began) {
        _scrobber->killTweens();
    } else if (event.touch.phase == platform::TouchPhase::Moved) {
        // The finger may wander off the track; the clamp keeps the knob and the step within range.
        const double x = std::clamp(event.touch.locationIn(*this).x, _lowBoundX, _highBoundX);
        _scrobber->setX(x - _scrobber->width() / 2);
        // The range is cut into 13 equal steps. With a range of 260, a finger 110 from its start
        // gives 5.5, so step 5, the six.
        const int step = static_cast<int>((x - _lowBoundX) / (_highBoundX - _lowBoundX) * STEPS);
        // At the very end of the range the division gives 13, one past the king, hence the `min`.
        choose(_selected.suit, CardVO::ACE + std::min(step, STEPS - 1));
    } else if (is3GS()) {
        _scrobber->setX(placeOf(_selected.pips));
    } else {
        _scrobber->tween(SLIDE_TIME, {.x = placeOf(_selected.pips)});
    }
}

// The start of the step that belongs to `pips`: the ace lies at `_lowBoundX`, the king 12/13 of
// the range further on.
double JokerPanel::placeOf(int pips) const {
    return _lowBoundX + (pips - CardVO::ACE) * (_highBoundX - _lowBoundX) / STEPS;
}

// `pips` must lie between the ace and the king, as the lookup of its name is unchecked. The knob
// is not moved here, so callers place it themselves.
void JokerPanel::choose(int suit, int pips) {
    _selected = CardVO(suit, pips);
    _displayCard->changeCard(_selected, CardSize::Large);
    _valueText->setText(PIP_NAMES[pips - CardVO::ACE]);
    for (const int each : CardVO::SUITES) {
        _suitButtons[each]->setAlpha(each == suit ? 1 : UNCHOSEN_SUIT_ALPHA);
    }
}

void JokerPanel::confirm() {
    // The joker changes before the event goes out, so listeners find it with its new face. It
    // keeps its own size, whereas the display card is large.
    if (_currentCard) {
        _currentCard->changeCard(_displayCard->pip(), _displayCard->suit(), _currentCard->size(), true);
    }
    dispatchEvent(CardEvent(SELECT_JOKER, {_displayCard->toCardVO()}));
    dismiss();
}

// The joker keeps the face it had, since picks made here have only reached the display card.
void JokerPanel::cancel() {
    dispatchEvent(CardEvent(CANCEL_JOKER));
    dismiss();
}

}  // namespace tessaro
