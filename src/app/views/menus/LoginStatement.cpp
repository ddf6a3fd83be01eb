/*
 * Builds the welcome once, in the constructor, from top to bottom: header, first text, icon,
 * second text. Each piece is placed from the bottom edge of the one before it, so a change in one
 * height moves all that follows. Everything goes into the flattened content.
 */
#include "app/views/menus/LoginStatement.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"

namespace tessaro {
namespace {

constexpr double HEADER_HEIGHT = 54;
constexpr double HEADER_FONT_SIZE = 36;
constexpr double TEXT_HEIGHT = 65;
constexpr double TEXT_FONT_SIZE = 22;
constexpr double TEXT_GAP = 20;
constexpr double HEADER_GAP = 10;

/// As shares of the area's width.
constexpr double TEXT_WIDTH = 0.85;
// Half of what TEXT_WIDTH leaves free, which centres the inset texts: in an area 560 wide they
// start at 42 and are 476 wide. The two values have to change together.
constexpr double TEXT_LEFT = 0.075;

}  // namespace

LoginStatement::LoginStatement(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory,
                               bool is3GS)
    : BasePanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS) {
    // Has to come first, since addText and the icon take their width and centre from the active
    // area.
    setActiveArea({0, 0, AREA_WIDTH * scaleFactor, AREA_HEIGHT * scaleFactor});
    setTouchable(false);

    const double textTop =
        addText(TessaroCopyConstants::LOGIN_STATEMENT_HEADER, 0, HEADER_HEIGHT, HEADER_FONT_SIZE, false) +
        HEADER_GAP * scaleFactor;
    const double iconTop =
        addText(TessaroCopyConstants::LOGIN_STATEMENT_CONTENT_1, textTop, TEXT_HEIGHT, TEXT_FONT_SIZE, true) +
        TEXT_GAP * scaleFactor;

    const auto icon = uiFactory.getImage(IUITextureFactory::LOGIN_STATMENT_ICON);
    icon->setPosition((activeArea().width - icon->width()) / 2, iconTop);
    flattenContent().addChild(icon);

    addText(TessaroCopyConstants::LOGIN_STATEMENT_CONTENT_2, icon->bounds().bottom() + TEXT_GAP * scaleFactor,
            TEXT_HEIGHT, TEXT_FONT_SIZE, true);
}

// The height and font size are scaled here, but the top is expected in scaled pixels already. It
// returns the bottom edge, also scaled, for the next piece to start from.
double LoginStatement::addText(std::string_view text, double top, double height, double fontSize, bool inset) {
    const double areaWidth = activeArea().width;
    const auto field = makeGameText(inset ? TEXT_WIDTH * areaWidth : areaWidth, height * scaleFactor(), text,
                                    fontSize * scaleFactor(), WHITE, inset ? FontWeight::Regular : FontWeight::Bold);
    field->setPosition(inset ? TEXT_LEFT * areaWidth : 0, top);
    flattenContent().addChild(field);
    return field->bounds().bottom();
}

}  // namespace tessaro
