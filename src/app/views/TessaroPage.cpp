/*
 * Keeps the layout measures for derived pages and turns the first arrival on the stage into one
 * call of `addedToStage`.
 */
#include "app/views/TessaroPage.h"

namespace tessaro {

TessaroPage::TessaroPage(double scaleFactor, int stageWidth, int stageHeight)
    : _scaleFactor(scaleFactor), _stageWidth(stageWidth), _stageHeight(stageHeight) {
    addEventListener(ADDED_TO_STAGE, this, &TessaroPage::handleFirstArrival);
}

void TessaroPage::destroy() {
    removeChildren();
    dispose();
}

void TessaroPage::handleFirstArrival() {
    // Without this, a page put back on the stage would run `addedToStage` again.
    removeEventListener(ADDED_TO_STAGE, this, &TessaroPage::handleFirstArrival);
    addedToStage();
}

}  // namespace tessaro
