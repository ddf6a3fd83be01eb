#pragma once

#include "app/views/TessaroPage.h"

namespace tessaro {

class IUITextureFactory;

/// Shows the logo while start-up runs.
class FirstTimeLoadingPage final : public TessaroPage {
public:
    FirstTimeLoadingPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory);
};

}  // namespace tessaro
