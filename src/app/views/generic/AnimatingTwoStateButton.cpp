/*
 * Pulses the on picture of a selected button by chaining fades, each of which starts the opposite
 * one when it completes. Deselecting stops the chain and hides the picture.
 */
#include "app/views/generic/AnimatingTwoStateButton.h"

namespace tessaro {
namespace {

// For one direction, so a full pulse takes two seconds.
constexpr platform::Milliseconds PULSE_FADE_TIME{1000};

}  // namespace

AnimatingTwoStateButton::AnimatingTwoStateButton(const IUITextureFactory& uiFactory, double scaleFactor,
                                                 std::shared_ptr<platform::DisplayObject> onGraphic,
                                                 std::shared_ptr<platform::DisplayObject> offGraphic,
                                                 std::shared_ptr<platform::DisplayObject> skin, double width,
                                                 double height, bool loopAnimation)
    : TwoStateButton(uiFactory, scaleFactor, std::move(onGraphic), std::move(offGraphic), std::move(skin), width,
                     height),
      _loopAnimation(loopAnimation) {
    // `this->` reaches the accessor; the bare name is the parameter, already moved from. Starting
    // at 0 makes the first selection fade in.
    this->onGraphic().setAlpha(0);
}

void AnimatingTwoStateButton::showSelection() {
    if (selected()) {
        fadeTo(1);
    } else {
        // A fade left running would go on working on the hidden picture.
        onGraphic().killTweens();
        onGraphic().setVisible(false);
    }
}

void AnimatingTwoStateButton::fadeTo(double alpha) {
    const auto fadeBack = [this, alpha] {
        // Read when a fade ends, so a change of the loop setting waits until then.
        if (_loopAnimation) {
            fadeTo(1 - alpha);
        }
    };
    onGraphic().tween(PULSE_FADE_TIME, {.autoAlpha = alpha, .onComplete = fadeBack, .owner = this});
}

}  // namespace tessaro
