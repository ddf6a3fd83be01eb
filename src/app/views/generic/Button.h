#pragma once

#include "app/events/ButtonEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class TouchEvent;
}

namespace tessaro {

class IUITextureFactory;

/// The app's touch button: a skin under a centred label. A new button is centred on its own origin.
///
/// To put a button out of use, make it untouchable and lower its alpha.
class Button : public platform::Sprite {
public:
    static constexpr std::string_view DEFAULT_TEXT = "Set button text";
    static constexpr double DEFAULT_WIDTH = 484;
    static constexpr double DEFAULT_HEIGHT = 97.6;

    /// The size is in design pixels, and `skin` is stretched to it. Without a skin the button wears the generic one.
    Button(const IUITextureFactory& uiFactory, double scaleFactor, std::string_view text = DEFAULT_TEXT,
           double width = DEFAULT_WIDTH, double height = DEFAULT_HEIGHT,
           std::shared_ptr<platform::DisplayObject> skin = nullptr);

    /// Short for listening to `ButtonEvent::BUTTON_CLICKED`, with a member function of `owner` or any other function.
    template <class O, class Listener>
    void onClick(O* owner, Listener listener) {
        addEventListener(ButtonEvent::BUTTON_CLICKED, owner, std::move(listener));
    }

    /// Does what a tap does: the sound at once, and the event a moment later unless the button is disposed by then.
    void click();

    /// The skin's size in screen pixels, whatever sticks out of it.
    [[nodiscard]] double width() const override { return _width; }
    [[nodiscard]] double height() const override { return _height; }

    /// In design pixels. The left and top edges stay where they are.
    virtual void setSize(double width, double height);

    [[nodiscard]] const std::string& text() const { return _label->text(); }
    virtual void setText(std::string_view text) { _label->setText(text); }

    /// False is the pressed look, and nothing more: the button still takes taps.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Owners may move, narrow or measure it. Its text shrinks to fit its box.
    [[nodiscard]] platform::TextField& label() const { return *_label; }

    void setFontColour(platform::Colour colour) { _label->setColour(colour); }
    [[nodiscard]] double fontSize() const { return _label->fontSize(); }
    void setFontSize(double size) { _label->setFontSize(size); }

    [[nodiscard]] const platform::DisplayObject& skin() const { return *_skin; }

    /// Adds a picture on top, centred on the button's origin.
    void addCentred(const std::shared_ptr<platform::DisplayObject>& picture);

protected:
    [[nodiscard]] double scaleFactor() const { return _scaleFactor; }

    /// Disposes the old skin, and gives the new one its place, size and look.
    void replaceSkin(std::shared_ptr<platform::DisplayObject> skin);

private:
    void handleTouch(const platform::TouchEvent& event);
    void endPress();

    double _scaleFactor;
    double _width;
    double _height;
    std::shared_ptr<platform::DisplayObject> _skin;
    std::shared_ptr<platform::TextField> _label;
    bool _enabled = true;

    /// Where the press in progress began, in the button's coordinates.
    std::optional<platform::Point> _pressStart;
};

}  // namespace tessaro
