/*
 * Draws a card with the player's name, rank and coins, and refills those three texts from the
 * stats. The constructor makes all the fields, empty except for the fixed rank label, so update()
 * only has to set texts. The layout is written in design pixels and multiplied by the scale once,
 * and the card's own width and height are kept already scaled.
 */
#include "app/views/menus/HeaderPlayerInfoView.h"

#include "app/factories/IUITextureFactory.h"
#include "app/views/textfields/GameText.h"
#include "app/vos/UserStatsVO.h"

namespace tessaro {
namespace {

constexpr double CARD_WIDTH = 602;
constexpr double CARD_HEIGHT = 168;

/// As a share of the card's width.
constexpr double TEXT_INSET = 0.05;
constexpr double TEXT_WIDTH = 400;
constexpr double LINE_HEIGHT = 56;
constexpr double NAME_FONT_SIZE = 40;
constexpr double RANK_FONT_SIZE = 32;
constexpr double RANK_GAP = 14;
constexpr platform::Colour RANK_LABEL_COLOUR = 0x9FB6CF;
constexpr platform::Colour GOLD = 0xFFD873;

constexpr double CIRCLE_INSET = 22;

/// From the circle's centre.
constexpr platform::Point COINS_OFFSET{-6, 4};
constexpr platform::Rectangle COIN_COUNT_BOX{-62, -48, 108, 54};
constexpr double COIN_COUNT_FONT_SIZE = 40;
constexpr double SHADOW_SIZE = 2;

}  // namespace

HeaderPlayerInfoView::HeaderPlayerInfoView(int /*stageWidth*/, double scale, const IUITextureFactory& uiFactory)
    : _width(CARD_WIDTH * scale), _height(CARD_HEIGHT * scale) {
    setTouchable(false);
    const auto background = uiFactory.getGenericPanelBackground();
    background->setWidth(_width);
    background->setHeight(_height);
    addChild(background);

    const double lineHeight = LINE_HEIGHT * scale;
    // The two lines meet at the middle of the card: at scale 1 the name takes 28 to 84 and the
    // rank 84 to 140.
    platform::Rectangle line{TEXT_INSET * _width, _height / 2 - lineHeight, TEXT_WIDTH * scale, lineHeight};
    _name = addLine(line, NAME_FONT_SIZE * scale, WHITE);

    line.y += lineHeight;
    const auto rankLabel = addLine(line, RANK_FONT_SIZE * scale, RANK_LABEL_COLOUR);
    rankLabel->setText("Rank");
    // Measured after the text is set, as the rank starts where the label ends. A label 70 wide
    // puts it 84 further right at scale 1 and leaves it 316 of the 400.
    const double labelWidth = rankLabel->textBounds().width + RANK_GAP * scale;
    _rank = addLine({line.x + labelWidth, line.y, line.width - labelWidth, lineHeight}, RANK_FONT_SIZE * scale, GOLD);

    addPurse(scale, uiFactory);
}

void HeaderPlayerInfoView::update(const UserStatsVO& stats) {
    // When the name is no longer inside this view, none of the fields is touched.
    if (!contains(_name)) {
        return;
    }
    _name->setText(stats.username);
    _rank->setText(stats.rank);
    _coins->setText(std::to_string(stats.coins));
}

std::shared_ptr<platform::TextField> HeaderPlayerInfoView::addLine(const platform::Rectangle& box, double fontSize,
                                                                   platform::Colour colour) {
    auto line = makeGameText(box.width, box.height, {}, fontSize, colour);
    line->setPosition(box.topLeft());
    line->setHAlign(platform::HAlign::Left);
    // A long name or rank shrinks to fit its box, which keeps its size.
    line->setAutoScale(true);
    addChild(line);
    return line;
}

void HeaderPlayerInfoView::addPurse(double scale, const IUITextureFactory& uiFactory) {
    const auto circle = uiFactory.getImage(IUITextureFactory::FADED_CIRCLE);
    // The circle is centred in height, with its right edge 22 design pixels from the card's.
    circle->setPosition(_width - CIRCLE_INSET * scale - circle->width(), (_height - circle->height()) / 2);
    addChild(circle);

    const platform::Point centre = circle->bounds().centre();
    const auto coins = uiFactory.getImage(IUITextureFactory::COINS);
    coins->setPosition(centre + COINS_OFFSET * scale);
    addChild(coins);

    // The box is scaled before it is moved, because the centre is already in screen pixels. At
    // scale 2 it is 216 by 108 and starts 124 left of the centre and 96 above it.
    _coins = addLine(platform::Matrix::scaling(scale, scale).map(COIN_COUNT_BOX).translated(centre),
                     COIN_COUNT_FONT_SIZE * scale, WHITE);
    // Replaces the left alignment from addLine(), so that the count keeps its right edge and grows
    // to the left.
    _coins->setHAlign(platform::HAlign::Right);
    _coins->setShadow(platform::TextShadow{.distance = SHADOW_SIZE * scale, .blur = SHADOW_SIZE * scale});
}

}  // namespace tessaro
