/*
 * Turns touches into clicks, with a pressed look in between. A touch that begins sets
 * `_pressStart`, and the press ends either in a click on release or silently once the finger has
 * moved too far. Taps and calls from code both go through `click`, so listeners cannot tell them
 * apart.
 */
#include "app/views/generic/Button.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/Stage.h"
#include "platform/runtime/SoundPlayer.h"

#include <cmath>

namespace tessaro {
namespace {

constexpr auto CLICK_SOUND = "SFX_ButtonClick";
constexpr platform::Milliseconds CLICK_DELAY{50};
constexpr platform::Colour LABEL_COLOUR = 0x000000;
constexpr double PRESSED_ALPHA = 0.5;

/// A press is cancelled once the distances across and down add up to this, at any scale.
constexpr double CANCEL_DISTANCE = 25;

void resize(platform::DisplayObject& part, double width, double height) {
    part.setWidth(width);
    part.setHeight(height);
}

}  // namespace

// `_label` is built from `_width` and `_height`, so these members must stay declared before it.
Button::Button(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view text, double width,
               double height, std::shared_ptr<platform::DisplayObject> skin)
    : _scaleFactor(scaleFactor),
      _width(width * scaleFactor),
      _height(height * scaleFactor),
      _skin(skin ? std::move(skin) : uiFactory.getGenericButtonBackground()),
      _label(makeGameText(_width, _height, text, uiFactory.buttonFontSize(), LABEL_COLOUR)) {
    _label->setAutoScale(true);
    // Leaves touches to the skin beneath.
    _label->setTouchable(false);
    resize(*_skin, _width, _height);
    // A button of 200 by 80 screen pixels gets its top left corner at (-100, -40), which puts its
    // centre on the origin.
    _skin->setPosition(-_width / 2, -_height / 2);
    _label->setPosition(_skin->position());
    addChild(_skin);
    addChild(_label);
    addEventListener(platform::TouchEvent::TOUCH, this, &Button::handleTouch);
}

void Button::click() {
    platform::Stage::current().sounds().play(CLICK_SOUND);
    after(CLICK_DELAY, [this] { dispatchEvent(ButtonEvent(ButtonEvent::BUTTON_CLICKED, *this)); });
}

// The corner is not moved, so the origin is no longer the centre: at a scale of 1, a button
// widened from 200 to 300 reaches from -100 to 200.
void Button::setSize(double width, double height) {
    _width = width * _scaleFactor;
    _height = height * _scaleFactor;
    resize(*_skin, _width, _height);
    resize(*_label, _width, _height);
}

// A press sets this to false and its end sets it to true, so a value given by an owner lasts only
// until the next press ends.
void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    _skin->setAlpha(enabled ? 1 : PRESSED_ALPHA);
}

void Button::addCentred(const std::shared_ptr<platform::DisplayObject>& picture) {
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    addChild(picture);
}

void Button::replaceSkin(std::shared_ptr<platform::DisplayObject> skin) {
    // Place and alpha are copied while the old skin is still intact, as it is disposed below.
    skin->setPosition(_skin->position());
    skin->setAlpha(_skin->alpha());
    resize(*skin, _width, _height);
    std::exchange(_skin, std::move(skin))->dispose();
    // At the bottom, so that the label and any added pictures stay on top.
    addChildAt(_skin, 0);
}

void Button::handleTouch(const platform::TouchEvent& event) {
    const platform::Point location = event.touch.locationIn(*this);
    if (event.touch.phase == platform::TouchPhase::Began) {
        _pressStart = location;
        setEnabled(false);
        return;
    }
    // After a cancelled press the same finger may still move and lift; without a start point
    // neither counts.
    if (!_pressStart) {
        return;
    }
    const platform::Point way = location - *_pressStart;
    // Tested before the distance, so a release clicks however far it lies from the last move.
    if (event.touch.phase == platform::TouchPhase::Ended) {
        endPress();
        click();
    } else if (event.touch.phase == platform::TouchPhase::Cancelled ||
               std::abs(way.x) + std::abs(way.y) >= CANCEL_DISTANCE) {
        endPress();
    }
}

void Button::endPress() {
    _pressStart.reset();
    setEnabled(true);
}

}  // namespace tessaro
