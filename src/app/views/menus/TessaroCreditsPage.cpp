#include "app/views/menus/TessaroCreditsPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"
#include "platform/runtime/Text.h"

namespace tessaro {
namespace {

/// The panel's margins, in design pixels.
constexpr double X_BOARDER = 20;
constexpr double Y_BOARDER = 10;

/// In screen pixels: how far the text keeps from the panel's sides and the scroller's top, and how much higher the
/// panel is than the text.
constexpr double TEXT_INSET = 20;
constexpr double TEXT_TOP = 10;
constexpr double PANEL_EXTRA_HEIGHT = 20;

constexpr double FONT_SIZE = 24;

/// The first guess at the text's height, in lines.
constexpr double CHARACTERS_PER_LINE = 30;

}  // namespace

TessaroCreditsPage::TessaroCreditsPage(double scaleFactor, int stageWidth, int stageHeight,
                                       const IUITextureFactory& uiFactory)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory) {}

void TessaroCreditsPage::addedToStage() {
    const auto header = addHeader();
    const auto scroller = addScrollerUnder(*header);

    const double scale = scaleFactor();
    const auto panel = uiFactory().getGenericPanelBackground();
    panel->setPosition(X_BOARDER / 2 * scale, Y_BOARDER * scale);
    panel->setWidth(stageWidth() - X_BOARDER * scale);
    panel->setTouchable(false);

    const double fontSize = FONT_SIZE * scale;
    const auto text = makeGameText(panel->width() - 2 * TEXT_INSET, 0, {}, fontSize, WHITE);
    text->setPosition(panel->x() + TEXT_INSET, TEXT_TOP);
    text->setTouchable(false);
    text->setText(TessaroCopyConstants::CREDITS_TEXT);
    text->setHeight(static_cast<double>(platform::characterCount(text->text())) / CHARACTERS_PER_LINE * fontSize);
    growToFitText(*text, fontSize);
    text->setHeight(text->height() + fontSize);

    panel->setHeight(text->height() + PANEL_EXTRA_HEIGHT);
    scroller->content().addChild(panel);
    scroller->content().addChild(text);
}

}  // namespace tessaro
