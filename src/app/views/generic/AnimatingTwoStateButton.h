#pragma once

#include "app/views/generic/TwoStateButton.h"

namespace tessaro {

/// A two-state button whose on picture pulses over its off picture while it is selected. It starts unselected.
class AnimatingTwoStateButton final : public TwoStateButton {
public:
    static constexpr double SIDE = 80;

    AnimatingTwoStateButton(const IUITextureFactory& uiFactory, double scaleFactor,
                            std::shared_ptr<platform::DisplayObject> onGraphic,
                            std::shared_ptr<platform::DisplayObject> offGraphic,
                            std::shared_ptr<platform::DisplayObject> skin = nullptr, double width = SIDE,
                            double height = SIDE, bool loopAnimation = true);

    /// Without the loop, the on picture fades in once and stays.
    [[nodiscard]] bool loopAnimation() const { return _loopAnimation; }
    void setLoopAnimation(bool loop) { _loopAnimation = loop; }

private:
    void showSelection() override;
    void fadeTo(double alpha);

    bool _loopAnimation;
};

}  // namespace tessaro
