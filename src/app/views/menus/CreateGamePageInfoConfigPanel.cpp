#include "app/views/menus/CreateGamePageInfoConfigPanel.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

/// The box within the width, in screen pixels; and the text within the box, in design pixels so that it does not crowd
/// the edges of a large screen.
constexpr double BOX_NARROWING = 20;
constexpr double TEXT_INSET = 10;

constexpr double FONT_SIZE = 25;

/// In heights of the button below and of the one above.
constexpr double GAP_ABOVE_BUTTON = 0.6;
constexpr double GAP_BELOW_BUTTON = 0.5;

}  // namespace

CreateGamePageInfoConfigPanel::CreateGamePageInfoConfigPanel(const IUITextureFactory& uiFactory, double width,
                                                             double scaleFactor,
                                                             std::vector<std::shared_ptr<Button>> buttons,
                                                             std::string_view text,
                                                             const std::vector<std::string>& labels)
    : _buttons(std::move(buttons)) {
    const double boxWidth = width - BOX_NARROWING;
    const auto background = uiFactory.getGenericPanelBackground();
    background->setTouchable(false);
    background->setX(-boxWidth / 2);
    background->setWidth(boxWidth);
    addChild(background);

    const auto field =
        makeGameText(boxWidth - 2 * TEXT_INSET * scaleFactor, FONT_SIZE * scaleFactor, {}, FONT_SIZE * scaleFactor);
    field->setTouchable(false);
    field->setPosition(background->x() + TEXT_INSET * scaleFactor, TEXT_INSET * scaleFactor);
    // Its height is that of the text, and a little more.
    setFittedText(*field, text);
    addChild(field);

    double centre = field->bounds().bottom();
    double heightAbove = 0;
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        Button& button = *_buttons[index];
        button.setText(labels.at(index));
        centre += GAP_BELOW_BUTTON * heightAbove + GAP_ABOVE_BUTTON * button.height();
        button.setPosition(0, centre);
        heightAbove = button.height();
        addChild(_buttons[index]);
    }
    background->setHeight(centre + heightAbove);
}

}  // namespace tessaro
