/*
 * Places the factory's logo at the top of the page, centred across the stage, and leaves
 * everything else to the base page.
 */
#include "app/views/FirstTimeLoadingPage.h"

#include "app/factories/IUITextureFactory.h"

namespace tessaro {

FirstTimeLoadingPage::FirstTimeLoadingPage(double scaleFactor, int stageWidth, int stageHeight,
                                           const IUITextureFactory& uiFactory)
    : TessaroPage(scaleFactor, stageWidth, stageHeight) {
    const auto logo = uiFactory.getTessaroLogo();
    logo->setX((stageWidth - logo->width()) / 2);
    addChild(logo);
}

}  // namespace tessaro
