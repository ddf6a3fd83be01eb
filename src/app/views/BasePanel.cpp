/*
 * Runs an overlay panel with a back layer, which holds the background and the dim, and a row of
 * buttons in front. Arrival on the stage lays everything out through `reDraw` and then fades the
 * panel in; `dismiss` fades it out and ends in `onDismissEnded`, which takes it off its parent on
 * request. The button and dim setters store their change and lay out again only on the stage, so a
 * panel can be set up before it is added.
 */
#include "app/views/BasePanel.h"

#include "app/factories/IUITextureFactory.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr double BUTTON_BOTTOM_MARGIN = 10;
constexpr platform::Colour DIM_COLOUR = 0x000000;
constexpr double DIM_ALPHA = 0.3;

}  // namespace

BasePanel::BasePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                     bool is3GS)
    : _scaleFactor(scaleFactor),
      _stageWidth(stageWidth),
      _stageHeight(stageHeight),
      _uiFactory(uiFactory),
      _is3GS(is3GS),
      _flattenContent(addNew<platform::Sprite>()),
      _disabledBackground(std::make_shared<platform::Quad>(stageWidth, stageHeight, DIM_COLOUR)) {
    _flattenContent->setTouchable(false);
    _disabledBackground->setAlpha(DIM_ALPHA);
    // The background is fetched only here, so a panel made before the factory is ready stays
    // without one, and `reDraw` has to test for null.
    if (uiFactory.isReady()) {
        _background = uiFactory.getGenericPanelBackground();
        _flattenContent->addChild(_background);
    }
    addEventListener(ADDED_TO_STAGE, this, &BasePanel::addedToStage);
    addEventListener(REMOVED_FROM_STAGE, this, &BasePanel::removedFromStage);
}

void BasePanel::reDraw() {
    if (!isAdded()) {
        return;
    }
    if (_background) {
        _background->setPosition(_activeArea.topLeft());
        _background->setWidth(_activeArea.width);
        _background->setHeight(_activeArea.height);
    }
    repositionButtons();
    // Last, since a subclass may have moved the panel to make room for its buttons.
    if (_disableBackground) {
        drawBackgroundDarken();
    }
}

void BasePanel::fadeIn() {
    // Undoes the touch lock of an earlier `dismiss`.
    setTouchable(true);
    if (_is3GS) {
        setAlpha(1);
        setVisible(true);
    } else {
        // This replaces a running fade-out, and so its end step.
        tween(FADE_TIME, {.autoAlpha = 1});
    }
}

void BasePanel::dismiss(bool remove) {
    // Touches stop before the fade starts, so a button cannot be pressed while the panel
    // disappears.
    setTouchable(false);
    if (_is3GS) {
        setAlpha(0);
        setVisible(false);
        // Without a fade this runs at once, so the panel may have left its parent before `dismiss`
        // returns.
        onDismissEnded(remove);
    } else {
        tween(FADE_TIME, {.autoAlpha = 0, .onComplete = [this, remove] { onDismissEnded(remove); }});
    }
}

void BasePanel::dispose() {
    // A panel that never reached the stage has buttons that are not its children.
    for (const auto& button : std::exchange(_buttons, {})) {
        button->dispose();
    }
    Sprite::dispose();
}

void BasePanel::setButtons(Buttons buttons) {
    // The loop walks the old row while `_buttons` already holds the new one. Going from A, B to B,
    // C removes only A; B stays a child, and the next layout adds C.
    for (const auto& button : std::exchange(_buttons, std::move(buttons))) {
        if (std::ranges::find(_buttons, button) == _buttons.end()) {
            removeChild(button);
        }
    }
    reDrawIfAdded();
}

std::shared_ptr<Button> BasePanel::addButton(std::string_view text, double width, double height) {
    auto button = std::make_shared<Button>(_uiFactory, _scaleFactor, text, width, height);
    _buttons.push_back(button);
    reDrawIfAdded();
    return button;
}

std::shared_ptr<Button> BasePanel::addDismissButton(std::string_view text, double width, double height) {
    auto button = addButton(text, width, height);
    button->onClick(this, [this] { dismiss(true); });
    return button;
}

void BasePanel::setDisableBackground(bool disable) {
    // Only switching off needs work here, as `reDraw` inserts the dim when it is on.
    if (_disableBackground && !disable) {
        _flattenContent->removeChild(_disabledBackground);
        _flattenContent->setTouchable(false);
    }
    _disableBackground = disable;
    reDrawIfAdded();
}

void BasePanel::addedToStage() {
    reDraw();
    // Must come before `fadeIn`, which without fades sets alpha to 1 at once; the other order
    // would leave the panel invisible.
    setAlpha(0);
    fadeIn();
}

void BasePanel::onDismissEnded(bool remove) {
    if (remove) {
        autoRemove();
    }
}

void BasePanel::repositionButtons() {
    if (!isAdded()) {
        return;
    }
    // In a box 300 wide with a border of 10, two buttons of 80 leave 280 - 160 = 120, split into
    // three gaps of 40; they start at 50 and 170 from the box's left edge. When several buttons
    // are too wide together, the gap is 0 and the row runs past the right border.
    double spare = _activeArea.width - 2 * _bordering;
    for (const auto& button : _buttons) {
        spare -= button->width();
    }
    // A single button is centred even when it is wider than the box.
    const double gap =
        _buttons.size() == 1 ? spare / 2 : std::max(0.0, spare / static_cast<double>(_buttons.size() + 1));
    const double bottom = _activeArea.bottom() - BUTTON_BOTTOM_MARGIN * _scaleFactor;
    double left = _activeArea.x + _bordering + gap;
    for (const auto& button : _buttons) {
        // Buttons are placed by their centre, hence the half sizes.
        button->setPosition(left + button->width() / 2, bottom - button->height() / 2);
        left += button->width() + gap;
        // Adding it again would be a new arrival, and would cancel a press in progress.
        if (button->parent() == this) {
            // Moving each button to the top in turn keeps the row in front of other children, with
            // the last button uppermost.
            setChildIndex(*button, numChildren() - 1);
        } else {
            addChild(button);
        }
    }
}

void BasePanel::drawBackgroundDarken() {
    // Cancels the panel's own vertical offset. With a stage height of 480, a panel at y 30 gets a
    // dim from -30 with height 510, and one at y -50 gets a dim from 50 with height 480.
    _disabledBackground->setY(-y());
    _disabledBackground->setHeight(_stageHeight + std::max(y(), 0.0));
    if (_disabledBackground->parent() == nullptr) {
        // Index 0 puts the dim behind the background in the same layer.
        _flattenContent->addChildAt(_disabledBackground, 0);
    }
    // The layer is otherwise untouchable, and the dim inside it could not keep touches from what
    // lies behind the panel.
    _flattenContent->setTouchable(true);
}

void BasePanel::letTouchesThroughDim() {
    _disabledBackground->setTouchable(false);
}

void BasePanel::centreActiveArea(double width, double height) {
    // On a 320 by 480 stage a 200 by 100 box starts at 60, 190. A box larger than the stage gets a
    // negative origin and overhangs both sides equally.
    _activeArea = {(_stageWidth - width) / 2, (_stageHeight - height) / 2, width, height};
}

void BasePanel::reDrawIfAdded() {
    // Constructors use the setters too, and must not reach an override before its members exist.
    if (isAdded()) {
        reDraw();
    }
}

}  // namespace tessaro
