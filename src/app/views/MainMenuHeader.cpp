/*
 * Stacks a sunburst, the menu bar and two buttons, in that order, so that the bar covers part of
 * the sunburst and the buttons lie on top. The two pictures ignore touches, which leaves the
 * buttons as the parts to press.
 */
#include "app/views/MainMenuHeader.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

constexpr double BUTTON_WIDTH = 127.25;
constexpr double BUTTON_HEIGHT = 54.4;

/// As shares of the bar's width.
constexpr double BACK_CENTRE = 0.15;
constexpr double SETTINGS_CENTRE = 0.85;

}  // namespace

MainMenuHeader::MainMenuHeader(int width, double scaleFactor, const IUITextureFactory& uiFactory)
    : _bar(uiFactory.getMenuBackground()) {
    const auto sunburst = uiFactory.getImage(IUITextureFactory::SUNBURST);
    sunburst->setX((width - sunburst->width()) / 2);
    sunburst->setTouchable(false);
    addChild(sunburst);

    _bar->setWidth(width);
    _bar->setTouchable(false);
    addChild(_bar);

    const auto addBarButton = [&](std::string_view text, double centre) {
        auto button = addNew<Button>(uiFactory, scaleFactor, text, BUTTON_WIDTH, BUTTON_HEIGHT,
                                     uiFactory.getMenuButtonBackground());
        // The place comes from the bar's width and height: at a width of 320 the centres are at 48
        // and 272.
        button->setPosition(centre * width, _bar->height() / 2);
        return button;
    };
    _backButton = addBarButton("Back", BACK_CENTRE);
    _backButton->setFontColour(WHITE);
    // This button has no text because an icon is laid on it instead.
    _settingsButton = addBarButton({}, SETTINGS_CENTRE);
    _settingsButton->addCentred(uiFactory.getImage(IUITextureFactory::SETTINGS_ICON));
}

}  // namespace tessaro
