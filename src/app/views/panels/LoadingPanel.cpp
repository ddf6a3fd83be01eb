/*
 * Takes the box's background out of the flattened content and adds a loading wheel at the middle
 * of the stage, with no text or button.
 */
#include "app/views/panels/LoadingPanel.h"

#include "app/views/LoadingIcon.h"

namespace tessaro {

LoadingPanel::LoadingPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                           bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS) {
    setDisableBackground(true);
    flattenContent().removeChild(background());
    addNew<LoadingIcon>(uiFactory)->setPosition(stageWidth / 2.0, stageHeight / 2.0);
}

}  // namespace tessaro
