/*
 * Builds the guide to the hands as one scrolling list: a title, the joker's row, then a divider
 * and a row for each hand. The constructor passes a running y from row to row, and each row
 * measures its texts before it says where it ends, so long names push the rest down. The optional
 * counter stands outside the list and takes its room from the top of the scroller. After
 * construction only its numeral changes.
 */
#include "app/views/game/HandsGuidePanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/Card.h"
#include "app/views/textfields/GameText.h"
#include "tessaro/constants/CardPips.h"
#include "tessaro/constants/CardSuits.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

// Holds pointers to the copy constants and owns nothing. The points are text because they are
// shown as they stand.
struct HandsGuidePanel::Hand {
    const char* name;
    const char* points;
    const char* description;
};

namespace {

using Copy = TessaroCopyConstants;
using platform::HAlign;
using platform::VAlign;

constexpr platform::Point MARGIN{25, 25};
constexpr int UNKNOWN_COUNT = -1;

// These sizes and those of the list are in design pixels, and are multiplied by the scale factor
// where they are used.
constexpr double TITLE_HEIGHT = 60;
constexpr double TITLE_SIZE = 38;
/// As a share of the box's width.
constexpr double COUNTER_TITLE_WIDTH = 0.85;
constexpr double NUMERAL_SIZE = 45;

// The list is as wide as its dividers, and has two columns.
constexpr double LIST_WIDTH = 540;
constexpr double NAME_WIDTH = 140;
constexpr double NAME_SIZE = 22;
// With the names' 140 this makes 515 of the list's 540, which leaves 25 between the columns.
constexpr double DESCRIPTION_WIDTH = 375;
constexpr double DESCRIPTION_SIZE = 26;
constexpr double JOKER_DESCRIPTION_HEIGHT = 120;
constexpr double ROW_GAP = 5;
/// The box of a fitted text, as a multiple of that text's size.
constexpr double TEXT_ROOM = 1.2;

constexpr double POINTS_INDENT = 0.1 * NAME_WIDTH;
constexpr double POINTS_SIZE = 45;
constexpr double POINTS_LABEL_SIZE = 18;
constexpr double POINTS_LABEL_GAP = 4;
constexpr platform::Colour POINTS_COLOUR = 0x5BD8F8;

}  // namespace

HandsGuidePanel::HandsGuidePanel(double scaleFactor, int stageWidth, int stageHeight,
                                 const IUITextureFactory& uiFactory, bool is3GS, const ICardTextureFactory& cardFactory,
                                 Counter counter)
    : ScrollingPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS, MARGIN),
      _list(content().addNew<platform::Sprite>()) {
    // Stands inside the constructor because Hand is private to the class and cannot be named at
    // namespace scope. The rows appear in this order, and the numbers start at 2 because 1 is the
    // joker's row.
    static constexpr Hand HANDS[] = {
        {Copy::HANDS_GUIDE_SUBHEADER_2, Copy::HANDS_GUIDE_POINTS_2, Copy::HANDS_GUIDE_CONTENT_2},
        {Copy::HANDS_GUIDE_SUBHEADER_3, Copy::HANDS_GUIDE_POINTS_3, Copy::HANDS_GUIDE_CONTENT_3},
        {Copy::HANDS_GUIDE_SUBHEADER_4, Copy::HANDS_GUIDE_POINTS_4, Copy::HANDS_GUIDE_CONTENT_4},
        {Copy::HANDS_GUIDE_SUBHEADER_5, Copy::HANDS_GUIDE_POINTS_5, Copy::HANDS_GUIDE_CONTENT_5},
        {Copy::HANDS_GUIDE_SUBHEADER_6, Copy::HANDS_GUIDE_POINTS_6, Copy::HANDS_GUIDE_CONTENT_6},
        {Copy::HANDS_GUIDE_SUBHEADER_7, Copy::HANDS_GUIDE_POINTS_7, Copy::HANDS_GUIDE_CONTENT_7},
        {Copy::HANDS_GUIDE_SUBHEADER_8, Copy::HANDS_GUIDE_POINTS_8, Copy::HANDS_GUIDE_CONTENT_8},
        {Copy::HANDS_GUIDE_SUBHEADER_9, Copy::HANDS_GUIDE_POINTS_9, Copy::HANDS_GUIDE_CONTENT_9},
        {Copy::HANDS_GUIDE_SUBHEADER_10, Copy::HANDS_GUIDE_POINTS_10, Copy::HANDS_GUIDE_CONTENT_10},
        {Copy::HANDS_GUIDE_SUBHEADER_11, Copy::HANDS_GUIDE_POINTS_11, Copy::HANDS_GUIDE_CONTENT_11},
    };

    if (counter == Counter::Shown) {
        addCounter();
    }
    // Centres the list: at scale 2 it is 1080 wide, so an area of 1200 puts it at x 60.
    _list->setX((activeArea().width - LIST_WIDTH * scaleFactor) / 2);
    addText(*_list, {0, 0, LIST_WIDTH * scaleFactor, TITLE_HEIGHT * scaleFactor}, Copy::HANDS_GUIDE_HEADER, TITLE_SIZE)
        ->setHAlign(HAlign::Centre);

    double bottom = addJokerRow(cardFactory, TITLE_HEIGHT * scaleFactor);
    // The divider goes in before its row, so none trails after the last hand.
    for (const Hand& hand : HANDS) {
        bottom = addHandRow(hand, addDivider(bottom));
    }
}

void HandsGuidePanel::setCardRemainingCount(int count) {
    if (_cardsRemainingNumeral) {
        _cardsRemainingNumeral->setText(count == UNKNOWN_COUNT ? "--" : std::to_string(count));
    }
}

std::shared_ptr<platform::TextField> HandsGuidePanel::addText(platform::Sprite& parent, const platform::Rectangle& box,
                                                              std::string_view text, double fontSize) const {
    // The type size is cut to a whole number after scaling: 38 at scale 1.25 is 47.5 and becomes
    // 47.
    auto field =
        makeGameText(box.width, box.height, text, std::trunc(fontSize * scaleFactor()), WHITE, FontWeight::Bold);
    field->setPosition(box.topLeft());
    field->setHAlign(HAlign::Left);
    parent.addChild(field);
    return field;
}

// Both texts are children of the panel, not of the scrolled content, so they stay in place while
// the list moves. They are placed at the scroller's old top before it moves down.
void HandsGuidePanel::addCounter() {
    platform::ScrollContainer& scroller = contentScroller();
    const double height = TITLE_HEIGHT * scaleFactor();
    const double titleWidth = COUNTER_TITLE_WIDTH * scroller.width();

    addText(*this, {scroller.x(), scroller.y(), titleWidth, height}, Copy::HANDS_PANEL_CARDS_REMAINING, TITLE_SIZE)
        ->setHAlign(HAlign::Centre);
    // Takes the width that the title leaves: of 600, the title has 510 and the numeral 90. It
    // reads "0" until the first call of setCardRemainingCount.
    _cardsRemainingNumeral = addText(
        *this, {scroller.x() + titleWidth, scroller.y(), scroller.width() - titleWidth, height}, "0", NUMERAL_SIZE);
    _cardsRemainingNumeral->setAutoScale(true);

    scroller.setY(scroller.y() + height);
    // Losing the height by which it moved keeps the scroller's lower edge in place: y 100 and
    // height 800 become 160 and 740 with a band of 60, and both end at 900.
    scroller.setHeight(scroller.height() - height);
}

std::shared_ptr<platform::TextField> HandsGuidePanel::addName(std::string_view name, double top) {
    // The box starts without a height, and gets one once the text has been laid out in the
    // column's width. A name that wraps therefore gets a taller box: text 40 high gets 48.
    auto field = addText(*_list, {0, top, NAME_WIDTH * scaleFactor(), 0}, name, NAME_SIZE);
    field->setHeight(TEXT_ROOM * field->textBounds().height);
    return field;
}

void HandsGuidePanel::addDescription(std::string_view description, double top, double bottom) {
    const double width = DESCRIPTION_WIDTH * scaleFactor();
    // Starts at x 165 at scale 1, so that it ends at the list's right edge. The box is as high as
    // the row, and auto-scaling fits a long text into it.
    addText(*_list, {LIST_WIDTH * scaleFactor() - width, top, width, bottom - top}, description, DESCRIPTION_SIZE)
        ->setAutoScale(true);
}

double HandsGuidePanel::addJokerRow(const ICardTextureFactory& cardFactory, double top) {
    const auto name = addName(Copy::HANDS_GUIDE_SUBHEADER_1, top);
    const auto joker = _list->addNew<Card>(cardFactory, CardPips::JOKER, CardSuits::NO_SUIT, CardSize::Large, true);
    // Some devices have larger cards.
    const double bottom = std::max(top + name->height() / 2 + JOKER_DESCRIPTION_HEIGHT * scaleFactor(),
                                   name->bounds().bottom() + joker->height());
    // The card is placed by its middle. The centre of the text is measured within the name's
    // field, and serves as an x in the list because that field stands at x 0.
    joker->setPosition(name->textBounds().centre().x, bottom - joker->height() / 2);
    addDescription(Copy::HANDS_GUIDE_CONTENT_1, top, bottom);
    return bottom + ROW_GAP * scaleFactor();
}

double HandsGuidePanel::addHandRow(const Hand& hand, double top) {
    const auto name = addName(hand.name, top);
    platform::Rectangle band{POINTS_INDENT * scaleFactor(), name->bounds().bottom(), name->width(),
                             POINTS_SIZE * scaleFactor()};

    const auto value = addText(*_list, band, hand.points, POINTS_SIZE);
    value->setColour(POINTS_COLOUR);

    // The text's right edge is measured from its own field, so it is added to the band's x. At
    // scale 1, a value whose text ends at 50 puts the label at 14 + 50 + 4 = 68.
    band.x += value->textBounds().right() + POINTS_LABEL_GAP * scaleFactor();
    const auto label = addText(*_list, band, Copy::HANDS_GUIDE_POINT_LABEL, POINTS_LABEL_SIZE);
    label->setColour(POINTS_COLOUR);
    // Sets the small label at the foot of the band, beside the large value.
    label->setVAlign(VAlign::Bottom);

    addDescription(hand.description, top, band.bottom());
    return band.bottom();
}

double HandsGuidePanel::addDivider(double top) {
    const auto divider = uiFactory().getImage(IUITextureFactory::DIVIDER);
    divider->setY(top + ROW_GAP * scaleFactor());
    _list->addChild(divider);
    return divider->bounds().bottom() + ROW_GAP * scaleFactor();
}

}  // namespace tessaro
