/*
 * Holds two pictures, centred on top of each other, and makes one visible according to the
 * selected flag. setSelected() stores the new flag first and then calls the virtual
 * showSelection(), so an override already reads the new value.
 */
#include "app/views/generic/TwoStateButton.h"

namespace tessaro {

TwoStateButton::TwoStateButton(const IUITextureFactory& uiFactory, double scaleFactor,
                               std::shared_ptr<platform::DisplayObject> onGraphic,
                               std::shared_ptr<platform::DisplayObject> offGraphic,
                               std::shared_ptr<platform::DisplayObject> skin, double width, double height,
                               bool selected)
    : Button(uiFactory, scaleFactor, {}, width, height, std::move(skin)),
      _onGraphic(std::move(onGraphic)),
      _offGraphic(std::move(offGraphic)),
      _selected(selected) {
    addCentred(_offGraphic);
    addCentred(_onGraphic);
    // Called directly, because a virtual call from a constructor would not reach a subclass's
    // showSelection().
    showOneGraphic();
}

void TwoStateButton::setSelected(bool selected) {
    if (selected != _selected) {
        _selected = selected;
        showSelection();
    }
}

void TwoStateButton::showOneGraphic() {
    // In this order, one picture may serve as both.
    (_selected ? _offGraphic : _onGraphic)->setVisible(false);
    (_selected ? _onGraphic : _offGraphic)->setVisible(true);
}

}  // namespace tessaro
