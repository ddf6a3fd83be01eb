#pragma once

#include "app/views/panels/ScrollingPanel.h"

#include <memory>
#include <string_view>

namespace tessaro {

/// A scrolling list of the game screen's buttons, each pictured beside its name. The pictures take no touches.
class ButtonsGuidePanel final : public ScrollingPanel {
public:
    /// `stageHeight` is the height that the panel and its dim may cover. With `isiPhone5` the rows are further apart,
    /// and the footer's expand button, which such a screen does not have, is left out.
    ButtonsGuidePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                      bool is3GS, bool isiPhone5);

private:
    [[nodiscard]] std::shared_ptr<Button> footerPicture(std::string_view texture, double width,
                                                        std::shared_ptr<platform::DisplayObject> skin) const;
    [[nodiscard]] std::shared_ptr<Button> headerPicture(std::string_view texture, platform::Point size) const;

    void addTitle();
    void addRow(const std::shared_ptr<Button>& picture, std::string_view name);
    void addChatRow();
    void placePicture(const std::shared_ptr<Button>& picture);
    void addDivider(double rowBottom);

    /// The area is in screen pixels, and the type size in design pixels.
    std::shared_ptr<platform::TextField> addText(std::string_view text, double size, const platform::Rectangle& area);

    /// In screen pixels.
    double _gap;
    double _nextY = 0;
};

}  // namespace tessaro
