#pragma once

namespace platform {
class Stage;
}

namespace tessaro {

class IUITextureFactory;

/// Dresses the lists and scroll containers of `stage` in the app's skin. The factory must be ready.
void applyTessaroTheme(platform::Stage& stage, double scale, double screenWidth, const IUITextureFactory& uiFactory);

}  // namespace tessaro
