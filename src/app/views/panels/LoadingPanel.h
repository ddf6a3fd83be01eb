#pragma once

#include "app/views/BasePanel.h"

namespace tessaro {

/// The modal loading dial: a dim with a turning wheel. It shows at once, and only the wheel fades in.
class LoadingPanel final : public BasePanel {
public:
    LoadingPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    /// The wheel looks the same however far the load has come.
    void updateProgress(double /*progress*/) {}

private:
    void addedToStage() override { reDraw(); }
};

}  // namespace tessaro
