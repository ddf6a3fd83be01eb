#pragma once

#include "app/views/panels/ScrollingPanel.h"

#include <memory>
#include <string_view>

namespace tessaro {

/// Presents the game, its modes, coins and ranks in a scrolling text, which ends with links to the publisher.
class AboutTessaroPanel final : public ScrollingPanel {
public:
    /// `stageHeight` is the height that the panel and its dim may cover. With `is3GS` the type is larger.
    AboutTessaroPanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                      bool is3GS);

    /// Opens the link that the clicked button lies over.
    void handleButtonClicked(const ButtonEvent& event);

private:
    /// Adds a field under everything so far. The height is in screen pixels.
    void append(const std::shared_ptr<platform::TextField>& field, double height);
    void appendBody(const std::shared_ptr<platform::TextField>& field);

    /// Sizes and heights are in design pixels.
    void addHeading(std::string_view text, double size, double height);
    void addBody(std::string_view text);
    void addModes();
    void addHelp();
    std::shared_ptr<Button> addLink(const platform::Rectangle& area);

    [[nodiscard]] std::shared_ptr<platform::TextField> makeText(std::string_view text, double size) const;
    [[nodiscard]] double enlarged(double size, double factor) const;
    [[nodiscard]] double bodySize() const;

    double _nextY = 0;
    std::shared_ptr<Button> _websiteButton;
    std::shared_ptr<Button> _emailButton;
};

}  // namespace tessaro
