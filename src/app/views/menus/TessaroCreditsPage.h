#pragma once

#include "app/views/menus/MenuPage.h"

namespace tessaro {

/// The game's credits, as one text on a panel that scrolls under the header.
class TessaroCreditsPage final : public MenuPage {
public:
    TessaroCreditsPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory);

private:
    void addedToStage() override;
};

}  // namespace tessaro
