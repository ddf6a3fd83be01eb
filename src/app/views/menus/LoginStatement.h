#pragma once

#include "app/views/BasePanel.h"

namespace tessaro {

/// The welcome on the login page: what the game is, and the two ways in. It takes no touches, and its box lies at its
/// own origin.
class LoginStatement final : public BasePanel {
public:
    static constexpr double AREA_WIDTH = 560;
    static constexpr double AREA_HEIGHT = 365;

    LoginStatement(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    [[nodiscard]] double width() const override { return activeArea().width; }
    [[nodiscard]] double height() const override { return activeArea().height; }

private:
    /// The box is in design pixels, across the whole area or inset.
    double addText(std::string_view text, double top, double height, double fontSize, bool inset);
};

}  // namespace tessaro
