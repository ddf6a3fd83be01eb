#pragma once

#include "app/views/panels/ScrollingPanel.h"

namespace tessaro {

/// The rules of the game as a scrolling text, for the game page and the home page. Its one button is Okay.
class HowToPlayPanel final : public ScrollingPanel {
public:
    /// `stageHeight` is the height that the panel and its dim may cover. With `is3GS` the type is larger.
    HowToPlayPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);
};

}  // namespace tessaro
