#pragma once

#include "app/views/generic/Button.h"

namespace tessaro {

/// A button without a label that shows one of two pictures. It does not toggle itself: its owner sets `selected`.
class TwoStateButton : public Button {
public:
    static constexpr double FACE_WIDTH = 97;
    static constexpr double FACE_HEIGHT = 53;

    /// An empty sprite as `skin` gives a button that is only its pictures.
    TwoStateButton(const IUITextureFactory& uiFactory, double scaleFactor,
                   std::shared_ptr<platform::DisplayObject> onGraphic,
                   std::shared_ptr<platform::DisplayObject> offGraphic,
                   std::shared_ptr<platform::DisplayObject> skin = nullptr, double width = FACE_WIDTH,
                   double height = FACE_HEIGHT, bool selected = false);

    /// A look only: the button takes taps either way.
    [[nodiscard]] bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// Changes nothing.
    void setText(std::string_view /*text*/) final {}

protected:
    [[nodiscard]] platform::DisplayObject& onGraphic() const { return *_onGraphic; }

private:
    virtual void showSelection() { showOneGraphic(); }
    void showOneGraphic();

    std::shared_ptr<platform::DisplayObject> _onGraphic;
    std::shared_ptr<platform::DisplayObject> _offGraphic;
    bool _selected;
};

}  // namespace tessaro
