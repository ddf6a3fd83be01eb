#pragma once

#include "app/views/generic/Button.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Quad;
}

namespace tessaro {

class IUITextureFactory;

/// The base of every overlay panel: a box with a row of buttons along its bottom, over an optional modal dim.
///
/// Adding a panel to a parent shows it with a fade, also when it was dismissed or is still fading out. Without the dim,
/// only its buttons and its other touchable children take touches.
class BasePanel : public platform::Sprite {
public:
    using Buttons = std::vector<std::shared_ptr<Button>>;

    static constexpr platform::Milliseconds FADE_TIME{500};

    /// With `is3GS` the panel shows and hides without fades. The factory outlives the panel.
    BasePanel(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory, bool is3GS);

    /// Lays out the background, the buttons and the dim. Does nothing off the stage.
    virtual void reDraw();

    /// Makes the panel touchable and fades it in. Runs on each arrival.
    virtual void fadeIn();

    /// Makes the panel untouchable and fades it out. It then leaves its parent, or stays there hidden; it is never
    /// disposed.
    virtual void dismiss(bool remove = false);

    void dispose() override;

    /// The box, in the panel's coordinates. A change shows at the next `reDraw`.
    [[nodiscard]] const platform::Rectangle& activeArea() const { return _activeArea; }
    void setActiveArea(const platform::Rectangle& area) { _activeArea = area; }

    /// How far the button row, and a message, keep from the sides of the box; in screen pixels.
    [[nodiscard]] double bordering() const { return _bordering; }
    void setBordering(double bordering) { _bordering = bordering; }

    /// From left to right. They become children when the row is laid out, and are disposed with the panel.
    [[nodiscard]] const Buttons& buttons() const { return _buttons; }
    void setButtons(Buttons buttons);

    /// Appends a generic button to the row. The size is in design pixels.
    std::shared_ptr<Button> addButton(std::string_view text, double width = Button::DEFAULT_WIDTH,
                                      double height = Button::DEFAULT_HEIGHT);

    /// Appends a button whose click calls `dismiss(true)`.
    std::shared_ptr<Button> addDismissButton(std::string_view text, double width = Button::DEFAULT_WIDTH,
                                             double height = Button::DEFAULT_HEIGHT);

    /// Whether the stage is dimmed behind the panel, from its top edge down to the bottom of the panel's height.
    [[nodiscard]] bool disableBackground() const { return _disableBackground; }
    void setDisableBackground(bool disable);

    [[nodiscard]] bool isAdded() const { return stage() != nullptr; }

protected:
    /// Runs on each arrival: the layout, and then the fade from alpha 0.
    virtual void addedToStage();
    virtual void removedFromStage() {}

    /// Runs when the fade-out has ended, unless the panel was shown again or disposed meanwhile.
    virtual void onDismissEnded(bool remove);
    virtual void autoRemove() { removeFromParent(); }

    virtual void repositionButtons();
    virtual void drawBackgroundDarken();

    /// Makes the dim a look only. The box itself still keeps touches from what lies behind it.
    void letTouchesThroughDim();

    /// Makes the box one of this size, in screen pixels, in the middle of the stage.
    void centreActiveArea(double width, double height);

    [[nodiscard]] double scaleFactor() const { return _scaleFactor; }
    [[nodiscard]] int stageWidth() const { return _stageWidth; }
    [[nodiscard]] int stageHeight() const { return _stageHeight; }
    [[nodiscard]] const IUITextureFactory& uiFactory() const { return _uiFactory; }
    [[nodiscard]] bool is3GS() const { return _is3GS; }

    /// The layer behind all other children, for static content. It holds the dim and the background, and takes no
    /// touches unless the dim is drawn or a subclass makes it.
    [[nodiscard]] platform::Sprite& flattenContent() const { return *_flattenContent; }

    /// Null if the panel was made before the factory was ready.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& background() const { return _background; }

private:
    void reDrawIfAdded();

    double _scaleFactor;
    int _stageWidth;
    int _stageHeight;
    const IUITextureFactory& _uiFactory;
    bool _is3GS;

    platform::Rectangle _activeArea;
    double _bordering = 0;
    bool _disableBackground = false;
    Buttons _buttons;
    std::shared_ptr<platform::Sprite> _flattenContent;
    std::shared_ptr<platform::DisplayObject> _background;
    std::shared_ptr<platform::Quad> _disabledBackground;
};

}  // namespace tessaro
