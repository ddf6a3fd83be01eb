/*
 * Builds the connection message inside an active area centred on the stage, with a text field
 * above one control. The constructor's flags choose that control: a wheel, a reconnect button
 * wired to `reconnect`, or the dismiss button of the base panel. The active area has to be set
 * first, because both the text and the wheel take their places from it.
 */
#include "app/views/DisconnectionPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ConnectionServiceEvent.h"
#include "app/views/LoadingIcon.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

constexpr double MARGIN_ACROSS = 30;
constexpr double MARGIN_DOWN = 100;
constexpr double FONT_SIZE = 24;
constexpr double WHEEL_ABOVE_BOTTOM = 150;

/// In screen pixels.
constexpr double MESSAGE_PADDING = 10;

}  // namespace

DisconnectionPanel::DisconnectionPanel(double scaleFactor, int stageWidth, int stageHeight, bool is3GS,
                                       const IUITextureFactory& uiFactory, bool showDismissButton,
                                       std::string_view message, bool reconnectOnDismiss, int disableBackground)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS) {
    // `PANEL_DECIDES` disables the background just when there is no button to press. Otherwise the
    // caller's number decides, and anything but 0 counts as true.
    setDisableBackground(disableBackground == DisconnectionPanelEvent::PANEL_DECIDES ? !showDismissButton
                                                                                     : disableBackground != 0);
    centreActiveArea(stageWidth - 2 * MARGIN_ACROSS * scaleFactor, stageHeight - 2 * MARGIN_DOWN * scaleFactor);

    const platform::Rectangle box = activeArea().inflated(-MESSAGE_PADDING);
    const auto field =
        makeGameText(box.width, box.height - Button::DEFAULT_HEIGHT * scaleFactor, message, FONT_SIZE * scaleFactor);
    field->setPosition(box.topLeft());
    addChild(field);

    // Without a button `reconnectOnDismiss` has no effect.
    if (!showDismissButton) {
        addWheelUnder(*field);
    } else if (reconnectOnDismiss) {
        addButton(TessaroCopyConstants::BUTTON_TEXT_RECONNECT)->onClick(this, &DisconnectionPanel::reconnect);
    } else {
        addDismissButton(TessaroCopyConstants::BUTTON_TEXT_OKAY);
    }
}

void DisconnectionPanel::addWheelUnder(platform::TextField& message) {
    const auto wheel = addNew<LoadingIcon>(uiFactory());
    wheel->setPosition(activeArea().centre().x, activeArea().bottom() - WHEEL_ABOVE_BOTTOM * scaleFactor());
    // The text gives up the wheel's height and one padding: 300 high with a wheel of 40 becomes
    // 250.
    message.setHeight(message.height() - wheel->height() - MESSAGE_PADDING);
}

void DisconnectionPanel::reconnect() {
    dispatchEvent(ConnectionServiceEvent(ConnectionServiceEvent::RECONNECT));
    dismiss();
}

}  // namespace tessaro
