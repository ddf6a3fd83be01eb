/*
 * Collects the rack cards that the player wants to swap and reports them on Okay. `_chosen` and
 * `_slots` run in parallel: the choice at an index is shown by the face at that index, so the
 * filled slots are always the first ones. `addCard` appends a choice, `takeBack` removes one and
 * closes the gap, and `refreshFaces` must follow each change to `_chosen`. The faces are the
 * panel's own cards; the rack's views are only held so that they can be handed back.
 */
#include "app/views/game/SwapCardsPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/CardEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/Card.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/TouchEvent.h"
#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {

namespace {

constexpr double AREA_WIDTH = 600;
constexpr double AREA_HEIGHT = 450;
constexpr double INSTRUCTION_HEIGHT = 116;
constexpr double INSTRUCTION_FONT_SIZE = 24;
/// Keeps the instruction's wrapped lines off the sides of the box.
constexpr double INSTRUCTION_MARGIN = 15;
constexpr double SLOT_MARGIN = 75;
// The remaining slots form the second row.
constexpr int SLOTS_IN_FIRST_ROW = 4;
constexpr double BUTTON_WIDTH = 215;
constexpr double BUTTON_HEIGHT = 75;

// In screen pixels.
constexpr double CONTENT_INSET = 5;
constexpr double ROW_GAP = 10;

}  // namespace

SwapCardsPanel::SwapCardsPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               const ICardTextureFactory& cardFactory, bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS) {
    centreActiveArea(AREA_WIDTH * scaleFactor, AREA_HEIGHT * scaleFactor);

    platform::Rectangle heading = activeArea().inflated(-CONTENT_INSET);
    heading.height = INSTRUCTION_HEIGHT * scaleFactor;
    // Taken off both sides: at a scale of 1 a heading 590 wide leaves 560 for the text.
    const double margin = INSTRUCTION_MARGIN * scaleFactor;
    const auto instruction =
        makeGameText(heading.width - 2 * margin, heading.height, TessaroCopyConstants::SWAP_CARDS_PANEL_INSTRUCTION,
                     INSTRUCTION_FONT_SIZE * scaleFactor);
    instruction->setPosition(heading.x + margin, heading.y);
    addChild(instruction);

    addSlots(cardFactory, heading);
    addButton(TessaroCopyConstants::BUTTON_TEXT_OKAY, BUTTON_WIDTH, BUTTON_HEIGHT)
        ->onClick(this, &SwapCardsPanel::confirm);
    addButton(TessaroCopyConstants::BUTTON_TEXT_CANCEL, BUTTON_WIDTH, BUTTON_HEIGHT)
        ->onClick(this, &SwapCardsPanel::cancel);
}

void SwapCardsPanel::fadeIn() {
    clear();
    BasePanel::fadeIn();
}

// `_cancelledCard` outlives the emptying, so it can still be read after a dismissal.
void SwapCardsPanel::dismiss(bool /*remove*/) {
    clear();
    BasePanel::dismiss(true);
}

// Lets go of the borrowed rack cards without disposing them.
void SwapCardsPanel::dispose() {
    _chosen.clear();
    _cancelledCard.reset();
    BasePanel::dispose();
}

std::optional<CardVO> SwapCardsPanel::addCard(const std::shared_ptr<Card>& card, double rackScale) {
    // The card's origin, which is its centre, in the panel's coordinates.
    const platform::Point dropPoint = globalToLocal(card->localToGlobal({}));
    // A refusal leaves the panel unchanged. The test for a full panel also keeps the slot's index
    // below within range.
    if (card->isJoker() || !activeArea().contains(dropPoint) || _chosen.size() == _slots.size()) {
        return std::nullopt;
    }
    // The number of choices is the index of the next free slot, so it must be read before the new
    // choice is added.
    const Slot& slot = _slots[_chosen.size()];
    CardVO taken = card->toCardVO();
    _chosen.push_back({taken, card});
    refreshFaces();

    // Half the shrunken face's size is added because a card is placed by its centre. A face of 100
    // by 140 at a `rackScale` of 0.6 rests 30 right of the frame's corner and 42 below it.
    const platform::Point rest =
        slot.frame->position() + platform::Point{slot.face->width(), slot.face->height()} * (rackScale / 2);
    // The face appears where the card was dropped, then shrinks on its way into the slot.
    slot.face->setPosition(dropPoint);
    slot.face->setScale(1);
    slot.face->tween(CardVO::ANIMATION_TIME, {.x = rest.x, .y = rest.y, .scaleX = rackScale, .scaleY = rackScale});
    return taken;
}

// Sends no event and moves no rack card, so bringing the cards back is the caller's concern.
void SwapCardsPanel::clear() {
    _chosen.clear();
    refreshFaces();
}

void SwapCardsPanel::addSlots(const ICardTextureFactory& cardFactory, const platform::Rectangle& heading) {
    const platform::Texture texture = uiFactory().getTexture(IUITextureFactory::CARD_TEMPLATE_AREA);
    const double margin = SLOT_MARGIN * scaleFactor();
    // Four columns have three gaps. With a heading of 590, a margin of 75 and frames 80 wide the
    // pitch is 120, and the last frame ends 75 before the right edge.
    const double pitch = (heading.width - 2 * margin - texture.width()) / (SLOTS_IN_FIRST_ROW - 1);

    for (int index = 0; index < TessaroGameConstants::MAXIMUM_NUMBER_OF_CARDS_IN_RACK; ++index) {
        const bool isInFirstRow = index < SLOTS_IN_FIRST_ROW;
        // The second row is shifted by half a column: indices 4, 5 and 6 become columns 0.5, 1.5
        // and 2.5, below the gaps of the first row.
        const double column = isInFirstRow ? index : index - SLOTS_IN_FIRST_ROW + 0.5;
        const auto frame = addNew<platform::Image>(texture);
        frame->setPosition(heading.x + margin + column * pitch,
                           heading.bottom() + (isInFirstRow ? 0 : texture.height() + ROW_GAP));
        frame->addEventListener(
            platform::TouchEvent::TOUCH, this,
            [this, slot = _slots.size()](const platform::TouchEvent& event) { handleSlotTouch(slot, event); });
        _slots.push_back({frame, std::make_shared<Card>(cardFactory, CardSize::Large)});
    }
    // Above all frames, which they fly over.
    for (const Slot& slot : _slots) {
        // Touches have to reach the frame beneath, which carries the listener.
        slot.face->setTouchable(false);
        addChild(slot.face);
    }
    refreshFaces();
}

void SwapCardsPanel::refreshFaces() {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        Card& face = *_slots[index].face;
        face.setVisible(index < _chosen.size());
        if (face.visible()) {
            face.changeCard(_chosen[index].record, CardSize::Large);
        }
    }
}

void SwapCardsPanel::handleSlotTouch(std::size_t index, const platform::TouchEvent& event) {
    // Applies to every phase, and to empty slots too, so listeners further along do not see
    // touches on a slot.
    event.stopImmediatePropagation();
    if (event.touch.phase == platform::TouchPhase::Began && index < _chosen.size()) {
        takeBack(index);
    }
}

void SwapCardsPanel::takeBack(std::size_t index) {
    // A copy, because the erase destroys the element.
    const Choice choice = _chosen[index];
    // Later choices move up one slot: with three cards, emptying the first slot leaves the second
    // and third cards in the first two.
    _chosen.erase(_chosen.begin() + static_cast<std::ptrdiff_t>(index));
    refreshFaces();

    // Set before the event, whose listeners look up the view here.
    _cancelledCard = choice.view;
    if (const platform::Sprite* rack = choice.view->parent()) {
        // From the panel's coordinates through global ones to the rack's. A view without a parent
        // has no such coordinates and stays where it is.
        choice.view->setPosition(rack->globalToLocal(localToGlobal(_slots[index].frame->bounds().centre())));
    }
    dispatchEvent(CardEvent(RETURN_CARD_BY_VO, {choice.record}));
}

void SwapCardsPanel::confirm() {
    // Ensures that `CONFIRM_SWAP_CARDS` carries at least one card.
    if (_chosen.empty()) {
        cancel();
        return;
    }
    CardList cards;
    for (const Choice& choice : _chosen) {
        cards.push_back(choice.record);
    }
    dispatchEvent(CardEvent(CONFIRM_SWAP_CARDS, std::move(cards)));
}

void SwapCardsPanel::cancel() {
    // Goes out before `dismiss` empties the slots.
    dispatchEvent(CardEvent(CANCEL_SWAP_CARDS));
    dismiss();
}

}  // namespace tessaro
